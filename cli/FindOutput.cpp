#include "cli/FindOutput.h"

#include "cli/FindCommand.h"
#include "cli/FindOptions.h"
#include "engine/text/StrUtil.h"
#include "engine/text/TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace qv::find {

std::string JsonEscape(std::string_view text)
{
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            uint32_t cp;
            const std::size_t len = Utf8Sequence(text, i, cp);
            if (len == 0) {
                out += "\xEF\xBF\xBD"; // U+FFFD for a byte that is not UTF-8
                ++i;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    return out;
}

namespace {

// Bytes a batch answer's word is copied in, whatever its length.
constexpr std::size_t kSpare = 16;

// Copies a short word without a call: fixed-size moves that may overlap,
// never reading or writing past either end.
inline void CopyWord(char* to, const char* from, std::size_t n)
{
    if (n >= 8 && n <= 16) {
        uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
}

} // namespace

std::string_view Finder::Shown(std::string_view word, std::string& buffer) const
{
    if (!latin1_)
        return word;
    buffer.clear();
    ForEachCodePoint(word, TextEncoding::Latin1, [&buffer](char32_t cp) { AppendUtf8(buffer, cp); });
    return buffer;
}

std::string Finder::Format(const Query& query, const Answer& answer) const
{
    std::string out;
    std::string utf8;
    if (options_.json) {
        const auto list = [&](const std::vector<std::string_view>& words) {
            out += '[';
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (i > 0)
                    out += ',';
                if (options_.score) {
                    out += "{\"word\":\"" + JsonEscape(Shown(words[i], utf8)) + "\",\"points\":" +
                           std::to_string(Points(words[i])) + "}";
                } else {
                    out += '"' + JsonEscape(Shown(words[i], utf8)) + '"';
                }
            }
            out += ']';
        };
        out += "{\"query\":\"" + JsonEscape(query.shown) + "\",\"mode\":\"" + KindName(options_.kind) + "\"";
        if (options_.kind == SearchKind::Pattern && !query.blank) {
            std::string typed = query.pattern;
            for (char& c : typed)
                c = c == '?' ? '.' : (c == '*' ? '_' : c);
            out += ",\"pattern\":\"" + JsonEscape(typed) + "\",\"rack\":\"" + JsonEscape(query.rack) + "\"";
        }
        out += ",\"words\":";
        list(answer.words);
        out += ",\"perfect\":";
        list(answer.perfect);
        out += "}\n";
        return out;
    }
    const bool plain = !latin1_ && !options_.score;
    std::size_t size = query.shown.size() + 3;
    if (plain) {
        // One allocation for the whole answer: it can be most of the list.
        // (kSpare: see the copying below.)
        for (std::string_view w : answer.words)
            size += w.size() + 1;
        out.reserve(size + kSpare);
    }
    if (options_.batch) {
        out += query.shown;
        out += ':';
        out += ' ';
        if (plain) {
            // Thousands of short words: copied into the room made above
            // rather than appended one call at a time, kSpare bytes each
            // where the list's text holds as many (the next word's copy
            // overwrites the rest), so that no branch guesses at lengths.
            const std::size_t start = out.size();
            out.resize(size + kSpare);
            char* p = out.data() + start;
            const std::string& text = *order_.Words().Text();
            const auto textAt = reinterpret_cast<std::uintptr_t>(text.data());
            const std::size_t count = answer.words.size();
            for (std::size_t i = 0; i < count; ++i) {
                const std::string_view w = answer.words[i];
                // The words lie apart in the list's text: asked for ahead.
                if (i + 16 < count)
                    __builtin_prefetch(answer.words[i + 16].data());
                if (i > 0)
                    *p++ = ' ';
                const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(w.data()) - textAt;
                if (w.size() <= kSpare && from <= text.size() && text.size() - from >= kSpare)
                    std::memcpy(p, w.data(), kSpare);
                else
                    CopyWord(p, w.data(), w.size());
                p += w.size();
            }
            *p++ = '\n';
            out.resize(static_cast<std::size_t>(p - out.data()));
            return out;
        }
        for (std::size_t i = 0; i < answer.words.size(); ++i) {
            if (i > 0)
                out += ' ';
            out += Shown(answer.words[i], utf8);
            if (options_.score)
                out += "=" + std::to_string(Points(answer.words[i]));
        }
        out += '\n';
        return out;
    }
    for (std::string_view w : answer.words) {
        out += Shown(w, utf8);
        if (options_.score)
            out += "\t" + std::to_string(Points(w));
        out += '\n';
    }
    return out;
}

std::string HelpText()
{
    return R"(Usage: quorvel-find [OPTION]... RACK
  or:  quorvel-find [OPTION]... --pattern PATTERN [RACK]
  or:  quorvel-find [OPTION]... --batch
  or:  quorvel-find [OPTION]... --board FILE|--cgp POSITION [RACK]
  or:  quorvel-find [OPTION]... --cgp - --batch [RACK]
  or:  quorvel-find [-d FILE] [--tiles SET] --prepare
List the words of a dictionary that can be laid from the tiles of RACK, one a
line, in A-Z order. In RACK, '#' is a blank tile; letters are upper-cased.

Search:
  -a, --all                 the words that hold every tile of RACK
  -p, --pattern=PATTERN     the words of up to 12 letters that hold PATTERN
                              ('.' a square, '_' a run of squares), their
                              other letters from RACK
      --perfect             only the words as long as RACK (not with --pattern)
  -d, --dictionary=FILE     the word list; default: the one Quorvel opens

Points:
  -s, --score               each word's points after a tab
      --values=LIST         26 comma-separated letter values, A to Z; default:
                              those of Quorvel's settings (English tiles)
      --tiles=SET           play with the tiles of SET: a set's English or own
                              name in any case (spanish, Español, Català,
                              ...) or a tile-set file; default: the set
                              Quorvel plays. Other sets count tiles, not
                              letters (CH is one tile in Spanish)

Board (with -d, --tiles and --values; no other option). A bare letter is a
tile of one letter, a tile of several is in brackets ([CH]), '?' a blank:
      --board=FILE          every legal play of RACK on the board in FILE,
                              best first: SCORE<TAB>COORD<TAB>WORD<TAB>LEAVE
                              <TAB>EQUITY; 8H is across from row 8, column H,
                              H8 down; -ABC exchanges A, B and C, - passes
      --cgp=POSITION        the board (and the rack to move) as a CGP line
      --top=N               the N best plays only
      --fold-blanks         one line for a word on its squares, whichever
                              placed tiles are blanks: the best choice, then
                              <TAB>VARIANTS, the choices it stands for
      --unsorted            every play as it is found, in no order (the
                              first at once, in memory that does not grow)
      --rank=equity|score   equity (score + the leave's value; the default
                              when the set has tile counts) or score alone
      --leaves=FILE         the leave table; default: the set's own where
                              installed, else values made from the set
      --unseen              the tiles not on the board or the rack, with the
                              vowels, consonants and the bag, instead
      --layout=NAME|FILE    the board's squares: classic (the default),
                              large (21x21), or a layout file
      --proper-nouns        play the names and abbreviations a lower-case
                              list marks by capitals (left out by default)
      --json                one JSON object with every play's details
      --batch               with --cgp - (or --board -): one CGP line a
                              line from standard input, an answer each (a
                              text one ended by an empty line), the list
                              prepared once

Refine, in the order given:
      --highest             the words with the most points
      --longest             the longest words
      --length=N            the words of N letters
      --starts=LETTERS      the words starting with LETTERS
      --contains=LETTERS    the words containing LETTERS
      --ends=LETTERS        the words ending with LETTERS (not LETTERS alone)

Output:
      --order=ORDER         az (the default), dictionary (the word list's
                              order), or points (highest first)
      --batch               one query a line from standard input, a line
                              'QUERY: WORD...' for each (with --score,
                              WORD=POINTS); with --pattern -, the lines are
                              'PATTERN RACK'
      --json                one JSON object a query
      --no-cache            neither read nor keep the prepared list in
                              ~/.cache/quorvel ($XDG_CACHE_HOME/quorvel)
      --prepare             prepare the list for every search and keep it
                              there, searching nothing (a single query that
                              finds none kept starts this in the background)
  -h, --help                display this help and exit
      --version             output version information and exit

Exit status:
 0  if a word was printed (with --batch: if every query ran),
 1  if nothing matched,
 2  if trouble: a bad option, or a word list or value that cannot be read.

Examples:
  quorvel-find 'CAT#'                 words from the tiles C, A, T and a blank
  quorvel-find -p ST.R. AE#           STARE, STARS, ...
  printf 'QI#\nZAX#\n' | quorvel-find --batch --score
  quorvel-find --tiles spanish -d /usr/share/dict/spanish CHICO#
                                      Spanish words from CH, I, C, O, a blank
)";
}

std::string ErrorLine(std::string message)
{
    if (message.size() >= 2 && message[0] >= 'A' && message[0] <= 'Z' && message[1] >= 'a' && message[1] <= 'z')
        message[0] = static_cast<char>(message[0] - 'A' + 'a');
    return "quorvel-find: " + OneLine(message) + "\n";
}

} // namespace qv::find
