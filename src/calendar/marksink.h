#pragma once

#include "calendar/marktype.h"

namespace pindor {

// Where an evaluation puts the marks of the days it found: the month calendar, or nothing.
class MarkSink {
  public:
    virtual ~MarkSink() = default;
    virtual void delMarks() = 0;
    virtual void setMark(int day, int month, int year, TMarkTypeSet types) = 0;
    // The marks are complete; the calendar takes the colours and repaints.
    virtual void marksDone() = 0;
};

}  // namespace pindor
