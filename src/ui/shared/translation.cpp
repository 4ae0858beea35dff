/*
 * Chooses the language of the program's texts and sends lookups through Qt's translators.
 * installTranslation() settles on a locale name, loads the matching .qm file, records the name in
 * `installed` and hands the core a function that leads back to shownText(). While `installed` is
 * empty, shownText() returns its source text unchanged, so English needs no translator and a
 * failed load falls back to it.
 */
#include "ui/shared/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "core/phrase.h"

namespace quorvane::ui {

namespace {

// Set once the program's own translator is in place; trouble with Qt's own texts afterwards does
// not clear it.
QString installed;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the core calls for each of its phrases: the core's texts are spoken,
// copied and printed whole, never fitted to a rectangle.
std::string translateForCore(std::string_view context, std::string_view text) {
    return shownText(context, text).toStdString();
}

void complain(const QString& what) {
    std::fprintf(stderr, "quorvane: %s\n", qUtf8Printable(what));
}

// A translator of one file, `folder`/`name`.qm, owned by the application;
// nullptr where the file is missing or cannot be read as a translation.
QTranslator* loadTranslator(const QString& folder, const QString& name, QString& problem) {
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".qm");
    if (!QFileInfo(path).isFile()) {
        problem = QStringLiteral("%1 is missing").arg(path);
        return nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The whole path: QTranslator would otherwise go on to shorter names.
    if (!translator->load(path) || translator->isEmpty()) {
        // The application is its parent and would otherwise keep the unusable translator until
        // exit.
        delete translator;
        problem = QStringLiteral("%1 cannot be read").arg(path);
        return nullptr;
    }
    return translator;
}

}  // namespace

Language requestedLanguage() {
    const QByteArray value = qgetenv(pseudoTranslationVariable);
    // An unset variable reads as empty. Only the exact text "0" also counts as off: "false" still
    // selects the pseudo-translation.
    return value.isEmpty() || value == "0" ? Language::Desktop : Language::Pseudo;
}

QString shippedLanguageFor(const QStringList& uiLanguages) {
    for (QString entry : uiLanguages) {
        entry.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE.UTF-8", "fr_FR@euro": the language and region only.
        entry = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        const QString language = entry.section(QLatin1Char('_'), 0, 0).toLower();
        if (language.isEmpty()) {
            continue;
        }
        // English ends the search instead of being passed over: for "en-US", "de-DE" the texts
        // stay in English although German is shipped.
        if (language == QLatin1String("c") || language == QLatin1String("posix") ||
            language == QLatin1String("en")) {
            return {};
        }
        // A match on the language alone waits until all shipped names have been compared, so an
        // exact name further on still wins. "fr-CA" has become "fr_CA", equals no shipped name and
        // ends as "fr".
        QString sameLanguage;
        for (const std::string_view shipped : shippedLanguages) {
            QString name = QString::fromLatin1(shipped.data(), qsizetype(shipped.size()));
            if (name.compare(entry, Qt::CaseInsensitive) == 0) {
                return name;
            }
            if (sameLanguage.isEmpty() && name.section(QLatin1Char('_'), 0, 0) == language) {
                sameLanguage = name;
            }
        }
        if (!sameLanguage.isEmpty()) {
            return sameLanguage;
        }
    }
    return {};
}

TranslationFolders defaultTranslationFolders() {
    TranslationFolders folders;
    folders.qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folders;
}

bool installTranslation(Language language, const TranslationFolders& folders) {
    const QString name = language == Language::Pseudo
                             ? QString::fromLatin1(pseudoLanguage.data())
                             : shippedLanguageFor(QLocale::system().uiLanguages());
    // Staying in English counts as success, with nothing loaded or recorded.
    if (name.isEmpty()) {
        return true;
    }
    QString problem;
    QTranslator* const own =
        loadTranslator(folders.program, QStringLiteral("quorvane_") + name, problem);
    if (own == nullptr || !QCoreApplication::installTranslator(own)) {
        delete own;
        // loadTranslator() fills `problem` whenever it returns nullptr, so an empty one means that
        // the file loaded but Qt did not install it.
        complain(QStringLiteral("the %1 translation cannot be used (%2): the texts stay in English")
                     .arg(name, problem.isEmpty() ? QStringLiteral("not installed") : problem));
        return false;
    }
    // Recorded before the core gets its function, because translateForCore() passes texts through
    // untranslated while this is empty.
    installed = name;
    useTranslation(&translateForCore);
    if (language == Language::Pseudo) {
        return true;
    }
    // Qt's own texts: the print dialog, a line edit's menu, standard buttons.
    QTranslator* const qt = loadTranslator(folders.qt, QStringLiteral("qtbase_") + name, problem);
    // A failure here is reported but does not change the result: the program's own translation is
    // already in use.
    if (qt == nullptr || !QCoreApplication::installTranslator(qt)) {
        delete qt;
        complain(QStringLiteral("Qt's own %1 texts cannot be used (%2): they stay in English")
                     .arg(name, problem));
    }
    return true;
}

QString installedLanguage() {
    return installed;
}

bool translating() {
    return !installed.isEmpty();
}

void useDesktopDecimalMark() {
    const QString mark = QLocale::system().decimalPoint();
    // Accepts 0x21 to 0x7e, printable ASCII without the space, so the cast to char loses nothing.
    // The Arabic mark U+066B fails the test, and useDecimalMark() is not called.
    if (mark.size() == 1 && mark.front().unicode() > 0x20 && mark.front().unicode() < 0x7f) {
        useDecimalMark(static_cast<char>(mark.front().unicode()));
    }
}

QString fullVariant(const QString& text) {
    // A text with no separator gives -1 and is returned whole; with one, everything from the first
    // separator on is dropped.
    const qsizetype end = text.indexOf(QChar(lengthVariantSeparator));
    return end < 0 ? text : text.left(end);
}

QString shownText(std::string_view context, std::string_view text) {
    if (!translating() || text.empty()) {
        return fromUtf8(text);
    }
    // The texts are the tables' and the core's own, NUL-terminated only
    // where they are literals: both are copied.
    const std::string contextText(context);
    const std::string sourceText(text);
    // translate() returns the source text when no translator has an entry for it, so a text
    // without a translation appears in English.
    return fullVariant(QCoreApplication::translate(contextText.c_str(), sourceText.c_str()));
}

}  // namespace quorvane::ui
