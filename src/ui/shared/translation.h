#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace quorvane::ui {

// The environment variable that starts the program under the
// pseudo-translation: every text bracketed, accented and about 40 % longer,
// so that a text that does not come through the translation system shows in
// plain English. Any value but empty or "0" switches it on.
inline constexpr const char* pseudoTranslationVariable = "QUORVANE_PSEUDO_TRANSLATION";

// The languages the program has a translation for, by their locale names,
// as their files are named (translations/quorvane_LL.ts).
inline constexpr std::array<std::string_view, 4> shippedLanguages{"de", "fr", "es", "pt_BR"};
// The pseudo-translation's name.
inline constexpr std::string_view pseudoLanguage = "en_XA";

// The character that separates the length variants of a translated text,
// longest first: where a text is painted into a rectangle, Qt paints the
// first variant that fits.
inline constexpr char16_t lengthVariantSeparator = u'\x9c';

// The language the program shows.
enum class Language {
    // The desktop's language where the program has a translation for it,
    // else the texts as written in the code: English.
    Desktop,
    // The pseudo-translation made by the build (translations/).
    Pseudo,
};

// The language the environment asks for: the pseudo-translation where
// QUORVANE_PSEUDO_TRANSLATION is set, else the desktop's.
[[nodiscard]] Language requestedLanguage();

// The shipped language that a list of the desktop's languages in order of
// preference (QLocale::uiLanguages(): "de-DE", "pt-BR", "C") asks for, or
// an empty text for English. The first entry that is English, C, POSIX or a
// shipped language decides; a language that is not shipped is passed over.
// A region the program has no translation for takes its language's
// ("de-AT" is "de", "pt-PT" is "pt_BR").
[[nodiscard]] QString shippedLanguageFor(const QStringList& uiLanguages);

// Where the translations are read from.
struct TranslationFolders {
    // The program's own, quorvane_LL.qm: its resources.
    QString program = QStringLiteral(":/quorvane/translations");
    // Qt's own texts, qtbase_LL.qm: Qt's translations folder (Debian's
    // qt6-translations-l10n).
    QString qt;
};

// Qt's translations folder.
[[nodiscard]] TranslationFolders defaultTranslationFolders();

// Installs the language's translators in the application, which must exist,
// the program's and Qt's own, and hands the core its translate function, so
// that the core's sentences come in the same language as the widgets' texts.
// The desktop's language is that of QLocale::system().uiLanguages()
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where the program
// has no translation for it, nothing is installed and every text stays as
// written. A translation that cannot be read leaves the texts in English and
// says so in one line on standard error; Qt's own texts missing leave
// theirs in English, said the same way. Returns false where the program's
// translation could not be loaded.
bool installTranslation(Language language,
                        const TranslationFolders& folders = defaultTranslationFolders());

// The language installed: its locale name ("de", "en_XA"), empty for
// English.
[[nodiscard]] QString installedLanguage();

// Whether a translator other than the program's own language is installed.
[[nodiscard]] bool translating();

// Gives the core the decimal mark of the desktop's number format
// (QLocale::system(): LC_ALL, LC_NUMERIC, LANG) for every figure it
// writes: "," in German, French, Spanish and Portuguese. A mark that is not
// one ASCII character leaves ".".
void useDesktopDecimalMark();

// A text with its length variants, as a widget that is not painted into a
// rectangle uses it: the first, full variant.
[[nodiscard]] QString fullVariant(const QString& text);

// A text of the core or the tables (a box item, a section's name) in the
// language on screen, its full variant.
[[nodiscard]] QString shownText(std::string_view context, std::string_view text);

}  // namespace quorvane::ui
