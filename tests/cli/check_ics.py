#!/usr/bin/python3
"""Reads what `pindor-cli ics` writes with a second, independent iCalendar parser (Debian's
python3-icalendar) and compares its events with `pindor-cli items` of the same files: the number
of events, their days and times of day and their summaries must match, every all-day event must
end on the next day, and no two events may share a UID.

check_ics.py --cli PINDOR_CLI --home DIR [--source SRC]
             [--generator WRITE_APPOINTMENT_FILE --generate-lines N]
             [--stored EXPECTED_ICS] -- [ARG ...]

The ARGs are a golden case's options (its `args` file); `<source>` in them stands for SRC. The
case's `env` file, when DIR has one, sets variables for both runs. The span exported is the one
the ARGs give with --from and --to, else a year from --today. --generate-lines writes the
benchmarks' synthetic file of N lines into DIR first.

With --stored, no calendar is exported: the stored calendar of a golden `ics` case (its
expected.ics) is read instead and compared with `items` over the span its ARGs give (--from,
else --today; --to, else --lookup months later), the built-in holidays and summer-time changes
only where the ARGs have --holidays. So the golden file itself is checked, not only the program
against it.
"""

import argparse
from calendar import monthrange
import datetime
import os
import re
import subprocess
import sys

import icalendar

# python3-icalendar 4.0.3 loses backslashes of texts: it hides escaped characters while it
# splits a line and brings back a plain backslash for an escaped one, and then undoes the escapes
# one kind after the other, so the text backslash-n (written \\n) comes out as a line break.
# Bringing back what was hidden and undoing each escape once in one pass gives the text back.
ESCAPE = re.compile(r"\\([\\;,nN])")


def bring_back_escapes(text):
    return (text.replace("%2C", "\\,").replace("%3A", "\\:").replace("%3B", "\\;")
            .replace("%5C", "\\\\"))


def unescape_once(text):
    if isinstance(text, bytes):
        return unescape_once(text.decode("utf-8")).encode("utf-8")
    return ESCAPE.sub(lambda m: "\n" if m.group(1) in "nN" else m.group(1), text)


icalendar.parser.unescape_string = bring_back_escapes
icalendar.prop.unescape_char = unescape_once

# libical writes no date after the year 3000: the export stops there, and its last day has no
# next day to end on.
LAST_DAY = datetime.date(3000, 12, 31)

EXPORT_ONLY = {"--from", "--to", "--output", "--stamp"}
EXPORT_SWITCHES = {"--holidays"}
# Options of the other formats, which the comparison leaves out.
OTHER_FORMATS_SWITCHES = {"--origin"}


def split_args(args):
    """The evaluation's options and the export's own ones (--from, --to, ...)."""
    evaluation, export = [], {}
    i = 0
    while i < len(args):
        if args[i] in EXPORT_ONLY:
            export[args[i]] = args[i + 1]
            i += 2
        elif args[i] in EXPORT_SWITCHES or args[i] in OTHER_FORMATS_SWITCHES:
            i += 1
        else:
            evaluation.append(args[i])
            i += 1
    return evaluation, export


def option_value(args, name):
    values = [args[i + 1] for i in range(len(args) - 1) if args[i] == name]
    return values[-1] if values else None


def case_environment(home):
    env = dict(os.environ)
    path = os.path.join(home, "env")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f.read().splitlines():
                if "=" in line:
                    name, value = line.split("=", 1)
                    env[name] = value
    return env


def run(command, env):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    if result.returncode != 0:
        sys.exit("%s ended with %d:\n%s" % (command, result.returncode,
                                          result.stderr.decode("utf-8", "replace")))
    return result.stdout


SEPARATORS = re.compile("[\\s\\x00-\\x1f\\x7f-\\x9f\\u2028\\u2029]+")


def normalized(text):
    """A summary is one line: runs of blanks, controls and line separators count as one blank."""
    return SEPARATORS.sub(" ", text).strip(" ")


# The origin of an item of a calendar read in: the calendar file, '#' and the event's UID.
CALENDAR_EVENT = re.compile(r"\.ics#", re.IGNORECASE)


def items_in_span(output, first, last, with_origin=False, built_ins=True):
    """The items of `items` output from `first` to `last`. With `with_origin` the output has the
    origin column, whose empty value marks the built-in holidays and summer-time changes; those
    are left out unless `built_ins`. Events of calendars read in (origin `file.ics#uid`) are never
    exported, so they are always left out."""
    events = []
    for line in output.decode("utf-8").split("\n"):
        if not line:
            continue
        origin = None
        if with_origin:
            line, origin = line.rsplit("\t", 1)
        day, time, _entry, _marks, text = line.split("\t", 4)
        if origin == "" and not built_ins:
            continue
        if origin is not None and CALENDAR_EVENT.search(origin):
            continue
        if first <= datetime.date.fromisoformat(day) <= last:
            events.append((day, time, normalized(text)))
    return events


def events_of(calendar_bytes):
    calendar = icalendar.Calendar.from_ical(calendar_bytes)
    events, uids, problems = [], set(), []
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        uid = str(event.get("UID"))
        if uid in uids:
            problems.append("UID given twice: " + uid)
        uids.add(uid)
        if "DTSTAMP" not in event:
            problems.append("no DTSTAMP: " + uid)
        if isinstance(start, datetime.datetime):
            day, time = start.date(), start.strftime("%H:%M")
        else:
            day, time = start, "00:00"
            end = event.decoded("DTEND") if "DTEND" in event else None
            if day != LAST_DAY and end != day + datetime.timedelta(days=1):
                problems.append("all-day event %s ends on %s" % (uid, end))
        events.append((day.isoformat(), time, normalized(str(event.get("SUMMARY")))))
    return events, problems


def covering_lookup(first, last):
    """Months around `first` whose window and year range take in all of the span."""
    return 12 * (last.year - first.year + 1) + 1


def months_later(first, months):
    """The same day `months` calendar months later, the end of a shorter month where that day is
    missing."""
    year, month = divmod(first.year * 12 + first.month - 1 + months, 12)
    if year > LAST_DAY.year:
        return LAST_DAY
    return datetime.date(year, month + 1, min(first.day, monthrange(year, month + 1)[1]))


def compare(events, problems, expected):
    """Exits with the problems found, the differences of `events` and `expected` among them."""
    if sorted(events) != sorted(expected):
        missing = sorted(set(expected) - set(events))[:10]
        extra = sorted(set(events) - set(expected))[:10]
        problems.append("%d events, %d items; items not exported: %s; events not in items: %s"
                        % (len(events), len(expected), missing, extra))
    if problems:
        sys.exit("\n".join(problems))


def check_stored(options, case_args, env):
    """The stored calendar of a golden case against `items` over the span that case exports."""
    evaluation, export = split_args(case_args)
    first = datetime.date.fromisoformat(
        export.get("--from", option_value(evaluation, "--today")))
    if "--to" in export:
        last = datetime.date.fromisoformat(export["--to"])
    elif option_value(evaluation, "--lookup") is not None:
        last = months_later(first, int(option_value(evaluation, "--lookup")))
    else:
        sys.exit("the span of %s needs --to or --lookup in the case's args" % options.stored)
    last = min(last, LAST_DAY)

    base = [options.cli, "--home", options.home] + evaluation
    items = run(base + ["--date", first.isoformat(), "--lookup",
                        str(covering_lookup(first, last)), "--origin", "items"], env)
    with open(options.stored, "rb") as f:
        events, problems = events_of(f.read())
    compare(events, problems, items_in_span(items, first, last, with_origin=True,
                                            built_ins="--holidays" in case_args))
    print("%d stored events from %s to %s match the items" % (len(events), first, last))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--home", required=True)
    parser.add_argument("--source", default="")
    parser.add_argument("--generate-lines", type=int)
    parser.add_argument("--generator")
    parser.add_argument("--stored")
    own, case_args = sys.argv[1:], []
    if "--" in own:
        own, case_args = own[:own.index("--")], own[own.index("--") + 1:]
    options = parser.parse_args(own)
    case_args = [a.replace("<source>", options.source) for a in case_args]

    if options.generate_lines:
        os.makedirs(options.home, exist_ok=True)
        run([options.generator, str(options.generate_lines),
             os.path.join(options.home, "Pindor.ini")], dict(os.environ))

    env = case_environment(options.home)
    if options.stored:
        check_stored(options, case_args, env)
        return
    evaluation, export = split_args(case_args)
    today = datetime.date.fromisoformat(option_value(evaluation, "--today"))
    # `due` gives its span as moments: their days.
    first = datetime.date.fromisoformat(export.get("--from", today.isoformat())[:10])
    default_last = first + datetime.timedelta(days=min(365, (datetime.date.max - first).days))
    last = datetime.date.fromisoformat(export.get("--to", default_last.isoformat())[:10])
    last = min(last, LAST_DAY)

    base = [options.cli, "--home", options.home] + evaluation
    calendar = run(base + ["--from", first.isoformat(), "--to", last.isoformat(), "--holidays",
                           "--stamp", "2026-01-01T00:00:00Z", "ics"], env)
    items = run(base + ["--date", first.isoformat(),
                        "--lookup", str(covering_lookup(first, last)), "--origin", "items"], env)

    events, problems = events_of(calendar)
    compare(events, problems, items_in_span(items, first, last, with_origin=True))
    print("%d events from %s to %s match the items" % (len(events), first, last))


if __name__ == "__main__":
    main()
