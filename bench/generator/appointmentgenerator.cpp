/*
 * Builds a synthetic appointment file that is the same every time for the same arguments, because
 * one Mersenne Twister seeded with `seed` makes every choice. For each line, the generator draws
 * one of six texts and then a kind from 0 to 19. The switch weights the line shapes by that kind,
 * and every line ends in CR LF. A running count of variable definitions lets a later reference
 * line name the newest variable.
 */
#include "appointmentgenerator.h"

#include <random>
#include <string>

namespace pindor::bench {

namespace {

// Only values 0 to 9 get a leading zero, so 5 gives "05" and 17 gives "17".
std::string twoDigits(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// The day is capped at 28 so that every month holds it. Without a year, the four year columns are
// filled with "xxxx".
std::string dateBlock(std::mt19937& rng, bool withYear)
{
    std::uniform_int_distribution<int> day(1, 28), month(1, 12), year(1950, 2030);
    return twoDigits(day(rng)) + "." + twoDigits(month(rng)) + "." +
           (withYear ? std::to_string(year(rng)) : std::string("xxxx"));
}

// These are full dates with years from 2024 to 2027, for the kinds that need a year.
std::string recentDate(std::mt19937& rng)
{
    std::uniform_int_distribution<int> day(1, 28), month(1, 12), year(2024, 2027);
    return twoDigits(day(rng)) + "." + twoDigits(month(rng)) + "." + std::to_string(year(rng));
}

const char* const Texts[] = {
    "Geburtstag von Anna M\xc3\xbcller",
    "Zahnarzt Dr. Schr\xc3\xb6"
    "der, Kontrolle",
    "Besprechung mit dem Beirat \xc3\xbc"
    "ber den Haushalt",
    "M\xc3\xbclltonne rausstellen",
    "Elternabend",
    "Steuererkl\xc3\xa4rung abgeben",
};

}  // namespace

QByteArray generateAppointmentFile(int lines, unsigned seed, Mix mix)
{
    std::mt19937 rng(seed);
    // With twenty kinds, each case label is a 1-in-20 share. `small` gives 1 to 9 and `cycle`
    // gives 7 to 28.
    std::uniform_int_distribution<int> kind(0, 19), text(0, 5), small(1, 9), cycle(7, 28);
    std::string out;
    // About 48 bytes a line are reserved up front, so the string rarely has to grow.
    out.reserve(std::size_t(lines) * 48);
    int variables = 0;
    for (int i = 0; i < lines; ++i) {
        // The text is drawn before the kind, so the file a seed gives depends on this order of
        // draws.
        const std::string t = Texts[text(rng)];
        switch (kind(rng)) {
            case 0:
            case 1:
            case 2:
            case 3:
                out += dateBlock(rng, true) + " " + t;
                break;
            case 4:
            case 5:
                out += dateBlock(rng, false) + " " + t;
                break;
            case 6:
            case 7:
                // `small` plus 8 gives hours 09 to 17. For example, a draw of 3 gives
                // "&time=11:30".
                out += recentDate(rng) + "! " + t + "&time=" + twoDigits(small(rng) + 8) + ":30";
                break;
            case 8:
                out += dateBlock(rng, false) + "# " + t;
                break;
            case 9:
                // The offsets are multiples of three, from 3 to 27.
                out += recentDate(rng) + "+" + std::to_string(small(rng) * 3) + " " + t;
                break;
            case 10:
                out += recentDate(rng) + "$+" + std::to_string(small(rng)) + " " + t;
                break;
            case 11:
                out += recentDate(rng) + "*" + std::to_string(cycle(rng)) + " " + t;
                break;
            case 12:
                // With `small` in 1 to 9, the week is 1 to 5, the letter is B to J and the weekday
                // is 1 to 7. For example, draws of 3, 4 and 5 give "%4E6".
                out += recentDate(rng) + "%" + std::to_string(small(rng) % 5 + 1) +
                       char('A' + small(rng) % 12) + std::to_string(small(rng) % 7 + 1) + " " + t;
                break;
            case 13:
                // Each definition takes the next number (Var0, Var1, ...), and lines with an odd
                // index add ",1".
                out += recentDate(rng) + "=Var" + std::to_string(variables++) + (i % 2 ? ",1" : "");
                break;
            case 14:
                // A reference can name a variable only when one has already been defined. Until
                // then the line becomes a REMINDER line.
                if (variables > 0)
                    out += "VAR" + std::to_string(variables - 1) + "+" +
                           std::to_string(small(rng)) + " " + t;
                else
                    out += "REMINDER! " + t;
                break;
            case 15:
                out += "REMINDER+" + std::to_string(small(rng)) + " " + t;
                break;
            default:
                // The four default kinds (16 to 19) become day cycles of 4 to 15 days under
                // ManyRepeats, and comment lines otherwise.
                if (mix == Mix::ManyRepeats)
                    out += recentDate(rng) + "*" + std::to_string(cycle(rng) / 2 + 1) + " " + t;
                else
                    out += "; Kommentar: " + t;
                break;
        }
        out += "\r\n";
    }
    return QByteArray::fromStdString(out);
}

}  // namespace pindor::bench
