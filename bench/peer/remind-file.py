#!/usr/bin/env python3
"""Writes the reminders of a synthetic appointment file (bench/generator) in the format of
remind(1), the Unix reminder program, so that both programs can be given the same workload.

    remind-file.py APPOINTMENTS > FILE.rem

Each kind of line the generator writes becomes the reminder that gives the same days:
yearly dates (with the age where the year is given), dates with a time, holidays, project
dates, periods, cycles, monthly weekdays every few months, date variables and the entries that
count days from them. Comments and references to variables that do not exist give nothing in
either program.
"""
import datetime
import re
import sys

MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
WEEKDAYS = "Mon Tue Wed Thu Fri Sat Sun".split()


def day(d, m, y=None):
    text = f"{d} {MONTHS[m - 1]}"
    return f"{text} {y}" if y else text


def quoted(text):
    # remind reads '[' as the start of an expression and '%' as a substitution.
    return text.replace("[", '["["]').replace("%", "%%")


def convert(line):
    m = re.match(r"(\d\d)\.(\d\d)\.(\d{4}|xxxx)(.)?(.*)", line)
    if not m:
        v = re.match(r"VAR(\d+)\+(\d+) (.*)", line)
        if v:
            return f"REM [var{v[1]}+{v[2]}] MSG {quoted(v[3])}"
        return "# " + line
    d, mo, y, marker, rest = int(m[1]), int(m[2]), m[3], m[4], m[5]
    year = None if y == "xxxx" else int(y)
    if marker == " ":
        if year is None:
            return f"REM {day(d, mo)} MSG {quoted(rest)}"
        return f"REM {day(d, mo)} MSG {quoted(rest)} ([year(trigdate())-{year}])"
    if marker == "#":
        return f"REM {day(d, mo)} MSG {quoted(rest.strip())}"
    if marker == "!":
        t = re.match(r" (.*)&time=(\d\d):(\d\d)$", rest)
        return f"REM {day(d, mo, year)} AT {t[2]}:{t[3]} MSG {quoted(t[1])}"
    if marker == "+":
        n, text = re.match(r"(\d+) (.*)", rest).groups()
        when = datetime.date(year, mo, d) + datetime.timedelta(days=int(n))
        return f"REM {day(when.day, when.month, when.year)} MSG {quoted(text)}"
    if marker == "$":
        n, text = re.match(r"\+(\d+) (.*)", rest).groups()
        last = datetime.date(year, mo, d) + datetime.timedelta(days=int(n) - 1)
        return (f"REM {day(d, mo, year)} *1 UNTIL {day(last.day, last.month, last.year)} "
                f"MSG {quoted(text)}")
    if marker == "*":
        n, text = re.match(r"(\d+) (.*)", rest).groups()
        return f"REM {day(d, mo, year)} *{n} MSG {quoted(text)} [\"[\"]a{n}]"
    if marker == "%":
        week, letter, weekday, text = re.match(r"(\d)([A-L])(\d) (.*)", rest).groups()
        week, every = int(week), ord(letter) - ord("A") + 1
        name = WEEKDAYS[int(weekday) - 1]
        # The last weekday of a month: the first of the next month, a week back.
        trigger = f"{name} 1 --7" if week == 5 else f"{name} {1 + 7 * (week - 1)}"
        start = year * 12 + mo - 1
        satisfy = "" if every == 1 else (
            f" SATISFY [(year(trigdate())*12+monnum(trigdate())-1-{start})%{every}==0]")
        return (f"REM {trigger} FROM {day(1, mo, year)}{satisfy} "
                f"MSG {quoted(text)} [\"[\"]{every}m{week}]")
    if marker == "=":
        name = re.match(r"Var(\d+)", rest)[1]
        return f"SET var{name} '{year:04d}-{mo:02d}-{d:02d}'"
    return "# " + line


def main():
    with open(sys.argv[1], encoding="utf-8") as appointments:
        for line in appointments.read().splitlines():
            print(convert(line))


if __name__ == "__main__":
    main()
