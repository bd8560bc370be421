/*
 * Turns source text into a flat token list with tokenize, then lets callers walk that list by
 * index: closing finds a matching bracket, splitAtCommas cuts a bracketed argument list into Range
 * parts, and literalTexts decides whether one such part is a compile-time string and gives its
 * possible values. String tokens already hold their decoded value, because tokenize passes each
 * quoted body through unescape and merges adjacent literals. That leaves literalTexts only wrapper
 * calls, parentheses and a top-level ?: choice to see through. The only shared state is two
 * function-local statics, the prefix regex and the wrapper list.
 */
#pragma once

// A small C++ reader for the tests that read the program's own sources:
// enough of the language to find string literals, the calls around them and
// the declarations holding them.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace CppSourceTokens {

// Punct holds one character, or the two-character :: and ->; Other holds words that start with a
// digit and the raw bodies of character literals.
struct Token {
    enum Kind { Identifier, String, Punct, Other } kind;
    QString text; // the spelling, or the value of a string literal
    // The 1-based line where the token starts; for joined literals, the line of the first piece.
    int line;
};

// Gives the digit's value from its position in the lowercase digit string, so 'A' gives 10, and -1
// for any non-hex character, which is what the \x loop tests for.
inline int hexValue(QChar c)
{
    const int v = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    return v;
}

// The value of the body of a (non-raw) literal, escapes resolved.
inline QString unescape(const QString &body)
{
    // Escapes such as \x41 name single bytes, so the value is built as UTF-8 bytes and decoded
    // once at the end.
    QByteArray bytes; // escapes name bytes of the UTF-8 text
    auto append = [&bytes](const QString &s) { bytes += s.toUtf8(); };
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // A lone trailing backslash is kept as text rather than read past the end.
        if (c != QLatin1Char('\\') || i + 1 >= body.size()) {
            append(c);
            continue;
        }
        // i now sits on the escape letter; each case leaves i on the last character it used, so
        // the loop's ++i moves past the escape.
        const QChar e = body[++i];
        switch (e.unicode()) {
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'r': bytes += '\r'; break;
        case 'a': bytes += '\a'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        case 'v': bytes += '\v'; break;
        case 'x': {
            int v = 0;
            // \x takes every following hex digit, not a fixed count: \x41 gives 4*16+1 = 65, and
            // char(v) stores the value as one byte.
            while (i + 1 < body.size() && hexValue(body[i + 1]) >= 0)
                v = v * 16 + hexValue(body[++i]);
            bytes += char(v);
            break;
        }
        case 'u':
        case 'U': {
            const int digits = e == QLatin1Char('u') ? 4 : 8;
            const uint code = body.mid(i + 1, digits).toUInt(nullptr, 16);
            i += digits;
            // The code point becomes a QString and then its UTF-8 bytes, so it joins the buffer
            // like plain text.
            append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
            break;
        }
        default:
            // Octal escapes take one to three digits: \101 gives 1*64+0*8+1 = 65.
            if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                int v = e.digitValue();
                for (int n = 0; n < 2 && i + 1 < body.size() && body[i + 1] >= QLatin1Char('0')
                                && body[i + 1] <= QLatin1Char('7');
                     ++n)
                    v = v * 8 + body[++i].digitValue();
                bytes += char(v);
            } else {
                append(e); // \" \' \\ \?
            }
        }
    }
    // Decoding only here lets consecutive byte escapes together form one multi-byte character.
    return QString::fromUtf8(bytes);
}

// QChar's test accepts Unicode letters and digits too; a word starting with a digit is classed
// Other later, so numbers go through the same scan.
inline bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The tokens of a source; adjacent string literals are joined into one, as
// the compiler does.
inline QList<Token> tokenize(const QString &src)
{
    QList<Token> out;
    // Newlines are counted wherever they are passed, inside block comments and raw strings too, so
    // each token's line matches the source.
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = src.size();
    // Literals join only when the previous token is a String, so "a" "b" becomes one token ab at
    // the first piece's line; comments between them produce no token and do not stop the join, but
    // a comma does.
    auto addString = [&out](const QString &value, int at) {
        if (!out.isEmpty() && out.last().kind == Token::String)
            out.last().text += value;
        else
            out.append({Token::String, value, at});
    };
    while (i < n) {
        const QChar c = src[i];
        // Tested before isSpace, which also accepts '\n' and would lose the line count.
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (src.mid(i, 2) == QLatin1String("//")) {
            // Stops on the newline without taking it, so the newline branch still counts the line.
            while (i < n && src[i] != QLatin1Char('\n'))
                ++i;
        } else if (src.mid(i, 2) == QLatin1String("/*")) {
            // An unterminated block comment runs to the end of the source.
            const qsizetype end = src.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(src).mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
        } else if (c == QLatin1Char('#') && (out.isEmpty() || out.last().line < line)) {
            // A preprocessor line (continuations included) holds no text.
            while (i < n && src[i] != QLatin1Char('\n'))
                i += src[i] == QLatin1Char('\\') && i + 1 < n ? 2 : 1;
        } else if (isIdentifierChar(c)) {
            qsizetype j = i;
            while (j < n && isIdentifierChar(src[j]))
                ++j;
            const QString word = src.mid(i, j - i);
            // Matches the words that may prefix a literal, such as u8, L, R or u8R; group 2 is set
            // only for a raw literal.
            static const QRegularExpression prefix(QStringLiteral("^(u8|u|U|L)?(R)?$"));
            const auto m = prefix.match(word);
            // A prefix counts only when the quote touches it, as in u8"x"; a variable named u
            // followed by a space and a string stays an Identifier.
            if (j < n && src[j] == QLatin1Char('"') && m.hasMatch() && !c.isDigit()) {
                if (!m.captured(2).isEmpty()) {
                    // R"delim( ... )delim"
                    const qsizetype open = src.indexOf(QLatin1Char('('), j);
                    // For R"xy(text)xy" the delimiter is xy and the closer searched for is )xy";
                    // the value between ( and that closer is kept verbatim, without unescape.
                    const QString delim = QLatin1Char(')') + src.mid(j + 1, open - j - 1) + QLatin1Char('"');
                    const qsizetype close = src.indexOf(delim, open);
                    const QString value = src.mid(open + 1, close - open - 1);
                    addString(value, line);
                    // A raw string may span lines, so its newlines are added to the count.
                    line += int(value.count(QLatin1Char('\n')));
                    i = close + delim.size();
                } else {
                    // A non-raw prefix is dropped, and the quote branch reads the literal on the
                    // next pass, so u"a" and "a" give the same token.
                    i = j; // the literal itself follows
                }
                continue;
            }
            out.append({c.isDigit() ? Token::Other : Token::Identifier, word, line});
            i = j;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Stops at the matching quote or at a newline; a backslash skips the character after
            // it, so an escaped quote does not end the literal.
            qsizetype j = i + 1;
            while (j < n && src[j] != c && src[j] != QLatin1Char('\n'))
                j += src[j] == QLatin1Char('\\') ? 2 : 1;
            const QString body = src.mid(i + 1, j - i - 1);
            // Only double-quoted bodies are unescaped; character literals keep their raw body as
            // Other.
            if (c == QLatin1Char('"'))
                addString(unescape(body), line);
            else
                out.append({Token::Other, body, line});
            i = j + 1;
        } else if (src.mid(i, 2) == QLatin1String("::") || src.mid(i, 2) == QLatin1String("->")) {
            // Kept as one token, so QString::fromUtf8 reads as Identifier, ::, Identifier.
            out.append({Token::Punct, src.mid(i, 2), line});
            i += 2;
        } else {
            // Every other character is its own Punct token, so >> gives two tokens.
            out.append({Token::Punct, QString(c), line});
            ++i;
        }
    }
    return out;
}

inline bool isPunct(const Token &t, const char *p)
{
    return t.kind == Token::Punct && t.text == QLatin1String(p);
}

// The index of the bracket closing the one at open, or -1.
inline qsizetype closing(const QList<Token> &t, qsizetype open)
{
    // All three bracket kinds share one depth counter: for ( f [ 1 ] ) starting at (, depth goes
    // 1, 2, 1, 0 and the index of ) is returned.
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        if (isPunct(t[i], "(") || isPunct(t[i], "[") || isPunct(t[i], "{"))
            ++depth;
        else if (isPunct(t[i], ")") || isPunct(t[i], "]") || isPunct(t[i], "}"))
            if (--depth == 0)
                return i;
    }
    // The list ended before the bracket at open was balanced.
    return -1;
}

// Half-open range of token indices.
struct Range {
    qsizetype begin, end; // [begin, end)
};

// The parts of [begin, end) between commas outside brackets.
inline QList<Range> splitAtCommas(const QList<Token> &t, qsizetype begin, qsizetype end)
{
    // Brackets are skipped whole through closing, so the comma inside f(a, b) does not split; if a
    // bracket never closes, the scan stops and the rest becomes one last part.
    QList<Range> parts;
    qsizetype start = begin;
    for (qsizetype i = begin; i < end; ++i) {
        if (isPunct(t[i], "(") || isPunct(t[i], "[") || isPunct(t[i], "{")) {
            i = closing(t, i);
            if (i < 0)
                break;
        } else if (isPunct(t[i], ",")) {
            // The part may be empty when two commas follow each other.
            parts.append({start, i});
            start = i + 1;
        }
    }
    // A trailing comma leaves no empty last part, and an empty range gives an empty list.
    if (start < end)
        parts.append({start, end});
    return parts;
}

// The texts an expression stands for when it is a literal: "a" "b",
// u"a", QStringLiteral("a"), QLatin1String("a"), QString::fromUtf8("a"), or
// a choice between two of them. Nothing for anything built at run time.
inline std::optional<QStringList> literalTexts(const QList<Token> &t, qsizetype begin, qsizetype end)
{
    // An empty range is not a literal.
    if (begin >= end)
        return std::nullopt;
    // cond ? a : b, the condition anything.
    int depth = 0;
    // The first ? outside brackets makes the whole range a choice.
    for (qsizetype i = begin; i < end; ++i) {
        if (isPunct(t[i], "(") || isPunct(t[i], "[") || isPunct(t[i], "{"))
            ++depth;
        else if (isPunct(t[i], ")") || isPunct(t[i], "]") || isPunct(t[i], "}"))
            --depth;
        else if (depth == 0 && isPunct(t[i], "?")) {
            // The colon is searched from the right and must have no ":" token beside it: flag ?
            // "a" : QStringLiteral("b") gives {"a", "b"}.
            for (qsizetype j = end - 1; j > i; --j)
                if (isPunct(t[j], ":") && !isPunct(t[j - 1], ":") && !(j + 1 < end && isPunct(t[j + 1], ":"))) {
                    const auto yes = literalTexts(t, i + 1, j);
                    const auto no = literalTexts(t, j + 1, end);
                    if (yes && no)
                        return *yes + *no;
                    return std::nullopt;
                }
            // A ? with no lone colon after it is not read as a choice.
            return std::nullopt;
        }
    }
    if (end - begin == 1 && t[begin].kind == Token::String)
        return QStringList{t[begin].text};
    // Only the last identifier before the ( is checked, so QString::fromUtf8 passes through
    // fromUtf8.
    static const QStringList wrappers = {"QStringLiteral",  "QLatin1String", "QLatin1StringView", "QString",
                                         "fromUtf8",        "fromLatin1",    "QByteArrayLiteral", "QStringView",
                                         "QLatin1Literal"};
    qsizetype i = begin;
    // Skips a qualified name such as QString::fromLatin1.
    while (i < end && (t[i].kind == Token::Identifier || isPunct(t[i], "::")))
        ++i;
    // The call's parentheses must reach the end of the range, so QStringLiteral("a") + x is
    // refused; the argument is checked recursively, so nested wrappers pass.
    if (i > begin && t[i - 1].kind == Token::Identifier && wrappers.contains(t[i - 1].text) && i < end
        && isPunct(t[i], "(") && closing(t, i) == end - 1)
        return literalTexts(t, i + 1, end - 1);
    // Plain parentheses around an expression are seen through the same way.
    if (end - begin >= 2 && isPunct(t[begin], "(") && closing(t, begin) == end - 1)
        return literalTexts(t, begin + 1, end - 1);
    // Anything built at run time, including a wrapper given more than one argument.
    return std::nullopt;
}

} // namespace CppSourceTokens
