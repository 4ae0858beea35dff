// Checks that a language's stored translation is whole and can be used:
// every text of the template translated and finished, none besides, each
// translation with the same placeholders ("{speed}", "%1") and access keys
// ("&") as its text, in each of its length variants, and no length variants
// where a text is typed and matched (the box items). Prints one line for
// each problem.
//
//   quorvane-check-translation TEMPLATE.ts LANG.ts...

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// The context of the tables' texts that a box shows and the user may type.
constexpr const char* boxItemContext = "Box items";

// One entry of a .ts file. readTs fills it piecemeal as the elements go by, and problems
// identifies it by context and source together, so the same source in two contexts is two texts.
struct Message {
    QString context;
    QString source;
    // Each length variant, longest first; one where the text has none.
    QStringList variants;
    // The translation element's "type" attribute as it stands; empty when there is none, which
    // problems takes as finished.
    QString type;
};

// A non-empty error means that messages may be empty or cut short, so it has to be looked at
// before them.
struct TsFile {
    QString language;
    QList<Message> messages;
    QString error;
};

// A translation's text: its length variants joined by U+009C, as lrelease
// joins them.
QStringList readTranslation(QXmlStreamReader& reader, QString& type) {
    // The attributes belong to the start element the reader is on, so they are read before the
    // text moves it along.
    type = reader.attributes().value(QStringLiteral("type")).toString();
    const bool variants =
        reader.attributes().value(QStringLiteral("variants")) == QLatin1String("yes");
    if (!variants) {
        // Splitting keeps empty parts: an empty translation gives one empty variant, not an empty
        // list, and problems can then report it.
        return reader.readElementText(QXmlStreamReader::IncludeChildElements).split(QChar(u'\x9c'));
    }
    QStringList texts;
    // Stops at the end of the translation element, which leaves readTs to go on with whatever
    // follows it.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("lengthvariant")) {
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            // Passes over the whole unknown element, so that the next round is again at a direct
            // child of the translation.
            reader.skipCurrentElement();
        }
    }
    return texts;
}

TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot be read");
        return ts;
    }
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    // Malformed XML also makes atEnd() true, so the loop ends there and the error is picked up
    // below.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == QLatin1String("TS")) {
            ts.language = reader.attributes().value(QStringLiteral("language")).toString();
        } else if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh, so nothing of the previous message carries over; the context's name
            // must already have been read.
            message = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            message.variants = readTranslation(reader, message.type);
            // The translation completes a message: one without it is not listed, and in a language
            // file it then counts as missing.
            ts.messages << message;
        }
    }
    if (reader.hasError()) {
        ts.error = reader.errorString();
    }
    return ts;
}

// The placeholders of a text, "{name}" and "%1", sorted.
QStringList placeholders(const QString& text) {
    // Only letters may stand between the braces, and one digit is taken after "%": "%12" gives
    // "%1".
    static const QRegularExpression pattern(QStringLiteral("\\{[A-Za-z]+\\}|%[0-9]"));
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured();
    }
    // Sorting lets a translation change the word order: "%1 at {speed}" and "{speed}: %1" both
    // give "%1", "{speed}". Repeats are kept, so the number of uses must agree too.
    found.sort();
    return found;
}

// How many access keys a text marks: each "&" that is not "&&".
int accessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                // Steps over the second "&" of a pair, so that it is not taken for a mark:
                // "&&&File" is one pair and one key.
                ++i;
            } else {
                ++keys;
            }
        }
    }
    return keys;
}

QString where(const Message& message) {
    // Both texts go in with a single arg call, so a "%1" or "%2" within the source is left as it
    // is.
    return QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
}

// Compares one language file with the template in both directions; an empty list means that
// nothing was found wrong.
QStringList problems(const TsFile& reference, const TsFile& ts, const QString& language) {
    QStringList found;
    if (!ts.error.isEmpty()) {
        // Nothing else is compared after a read error, as a file cut short would bring a "missing"
        // for each text not reached.
        return {ts.error};
    }
    if (ts.language != language) {
        found << QStringLiteral("the file says language=\"%1\", not \"%2\"")
                     .arg(ts.language, language);
    }
    QSet<QString> expected;
    for (const Message& message : reference.messages) {
        // The line feed keeps context and source apart in the key; without it "ab" + "c" and "a" +
        // "bc" would be the same.
        expected.insert(message.context + QLatin1Char('\n') + message.source);
    }
    QSet<QString> seen;
    for (const Message& message : ts.messages) {
        const QString key = message.context + QLatin1Char('\n') + message.source;
        if (!expected.contains(key)) {
            found << where(message) + QStringLiteral(": not a text of the program");
            continue;
        }
        // Noted before the checks that follow, so that a text with another problem is not reported
        // as missing as well.
        seen.insert(key);
        if (!message.type.isEmpty()) {
            // The type itself is the message, such as "unfinished"; the variants of such a text
            // are not looked at.
            found << where(message) + QStringLiteral(": %1").arg(message.type);
            continue;
        }
        if (message.context == QLatin1String(boxItemContext) && message.variants.size() > 1) {
            found << where(message) + QStringLiteral(": a box item has one form only");
        }
        for (const QString& variant : message.variants) {
            // Each variant is judged separately and brings one problem at most, the first that
            // applies.
            if (variant.trimmed().isEmpty()) {
                found << where(message) + QStringLiteral(": empty");
            } else if (placeholders(variant) != placeholders(message.source)) {
                found << where(message) + QStringLiteral(": \"%1\" has placeholders %2, not %3")
                                              .arg(variant, placeholders(variant).join(' '),
                                                   placeholders(message.source).join(' '));
            } else if (accessKeys(variant) != accessKeys(message.source)) {
                found << where(message) + QStringLiteral(": \"%1\" marks %2 access keys, not %3")
                                              .arg(variant)
                                              .arg(accessKeys(variant))
                                              .arg(accessKeys(message.source));
            }
        }
    }
    // Going through the template's list rather than the set reports the missing texts in the
    // template's order.
    for (const Message& message : reference.messages) {
        if (!seen.contains(message.context + QLatin1Char('\n') + message.source)) {
            found << where(message) + QStringLiteral(": missing");
        }
    }
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as an argument, so three means a template and at least one
    // language file.
    if (arguments.size() < 3) {
        std::fputs("usage: quorvane-check-translation TEMPLATE.ts LANG.ts...\n", stderr);
        return 2;
    }
    // Read once and used for each language file; without it there is nothing to compare with, so
    // an error here ends the run.
    const TsFile reference = readTs(arguments.at(1));
    if (!reference.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments.at(1)), qPrintable(reference.error));
        return 1;
    }
    int status = 0;
    for (const QString& path : arguments.mid(2)) {
        // quorvane_pt_BR.ts is pt_BR.
        const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        const QStringList found = problems(reference, readTs(path), language);
        for (const QString& problem : found) {
            std::printf("%s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(problem));
        }
        if (!found.isEmpty()) {
            // Stays 1 whatever the later files bring, and the remaining files are still checked.
            status = 1;
        } else {
            std::printf("%s: every text translated\n", qPrintable(QFileInfo(path).fileName()));
        }
    }
    return status;
}
