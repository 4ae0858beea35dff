// Writes the pseudo-translation of the program's texts: every translation
// the source text bracketed, its letters accented and padded to about 40 %
// longer, so that a window started under it shows at a glance any text that
// does not come through the translation system.
//
//   quorvane-pseudo-translation TEMPLATE.ts OUT.ts

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

// Each ASCII letter's accented look-alike.
QChar accented(QChar c) {
    // Built once, on the first call; later calls only look a letter up.
    static const QHash<QChar, QChar> letters = [] {
        const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // Paired with the plain letters by position, so both strings must keep the same length and
        // order. Each mark fits in a single QChar, which is what lets one index serve both.
        const QString marked = QString::fromUtf8(
            "\u00e1\u0180\u00e7\u0111\u00e9\u0192\u011d\u0125\u00ed\u0135\u0137\u013a\u0271\u00f1"
            "\u00f3\u00fe\u02a0\u0155\u0161\u0163\u00fa\u1e7d\u0175\u1e8b\u00fd\u017e"
            "\u00c1\u0181\u00c7\u0110\u00c9\u0191\u011c\u0124\u00cd\u0134\u0136\u0139\u1e3e\u00d1"
            "\u00d3\u00de\u01ea\u0154\u0160\u0162\u00da\u1e7c\u0174\u1e8a\u00dd\u017d");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            map.insert(plain.at(i), marked.at(i));
        }
        return map;
    }();
    // The second argument is the fallback: digits, spaces, punctuation and letters outside the
    // table come back unchanged.
    return letters.value(c, c);
}

// The pseudo-translation of one text. Left as they are: a placeholder
// "{name}" or "%1", a markup tag "<b>", an entity "&amp;" and a mnemonic's
// "&" (with the letter after it accented like the rest).
QString pseudo(const QString& source) {
    QString out;
    out.reserve(source.size() * 2);
    out.append(QLatin1Char('['));
    qsizetype letters = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        // Copies everything from i through the closing character and leaves i on that character,
        // so the loop's own step moves past it. Without a closing character it changes nothing and
        // returns false, and a lone "{" or "<" is then copied like any other character.
        const auto keepUntil = [&](QChar end) {
            const qsizetype close = source.indexOf(end, i);
            if (close < 0) {
                return false;
            }
            out.append(source.mid(i, close - i + 1));
            i = close;
            return true;
        };
        if (c == QLatin1Char('{') && keepUntil(QLatin1Char('}'))) {
            continue;
        }
        if (c == QLatin1Char('<') && keepUntil(QLatin1Char('>'))) {
            continue;
        }
        // Takes the percent sign and one digit. In "%12" the "2" goes through the ordinary path,
        // which leaves digits alone. The bounds test covers a text that ends in "%".
        if (c == QLatin1Char('%') && i + 1 < source.size() && source.at(i + 1).isDigit()) {
            out.append(c);
            out.append(source.at(++i));
            continue;
        }
        // Only letters outside placeholders and tags count towards the padding.
        if (c.isLetter()) {
            ++letters;
        }
        out.append(accented(c));
    }
    // About 40 % longer: one tilde for every two or three letters.
    const qsizetype padding = (letters * 2 + 4) / 5;
    // The division rounds two fifths of the letters up: 1 letter gives 1 tilde, 5 give 2, 6 give
    // 3, and none gives 0. "Save %1" has 4 letters and becomes "[Šáṽé %1 ~~]".
    if (padding > 0) {
        out.append(QLatin1Char(' '));
        out.append(QString(padding, QLatin1Char('~')));
    }
    out.append(QLatin1Char(']'));
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: quorvane-pseudo-translation TEMPLATE.ts OUT.ts\n", stderr);
        return 2;
    }
    QFile in(arguments.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quorvane-pseudo-translation: cannot read %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    // QSaveFile replaces the target only in commit(), so every earlier return leaves an existing
    // output file as it was.
    QSaveFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "quorvane-pseudo-translation: cannot write %s\n",
                     qPrintable(arguments.at(2)));
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    // Carries the text from a source element to the translation element after it, so the source
    // has to come first within a message.
    QString source;
    // Copies in one pass. Elements not named below are dropped, along with their text.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == QLatin1String("TS")) {
                writer.writeStartElement(QStringLiteral("TS"));
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
                writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
                writer.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
            } else if (name == QLatin1String("context") || name == QLatin1String("message")) {
                // Stays open, so that the children are written inside it, until the matching end
                // tag is read below.
                writer.writeStartElement(name.toString());
            } else if (name == QLatin1String("name")) {
                // readElementText() also consumes the end tag, so the end-element branch does not
                // meet it.
                writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
                writer.writeTextElement(QStringLiteral("source"), source);
            } else if (name == QLatin1String("comment")) {
                writer.writeTextElement(QStringLiteral("comment"), reader.readElementText());
            } else if (name == QLatin1String("translation")) {
                // Passes over the old translation with anything nested in it. Its attributes are
                // not copied either, so an "unfinished" mark does not reach the output.
                reader.skipCurrentElement();
                writer.writeTextElement(QStringLiteral("translation"), pseudo(source));
            }
        } else if (reader.isEndElement()) {
            const QStringView name = reader.name();
            // Only elements opened with writeStartElement() may be closed here; closing for a
            // dropped element would end its parent too early.
            if (name == QLatin1String("TS") || name == QLatin1String("context") ||
                name == QLatin1String("message")) {
                writer.writeEndElement();
            }
        }
    }
    // atEnd() also turns true on a parse error, so malformed or truncated input shows up only
    // here. Returning before commit() discards the partial output.
    if (reader.hasError()) {
        std::fprintf(stderr, "quorvane-pseudo-translation: %s: %s\n", qPrintable(arguments.at(1)),
                     qPrintable(reader.errorString()));
        return 1;
    }
    writer.writeEndDocument();
    // commit() also fails if an earlier write did, so this exit code covers the writer's output as
    // well.
    return out.commit() ? 0 : 1;
}
