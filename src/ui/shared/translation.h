#pragma once

#include <QString>
#include <string_view>

namespace quorvane::ui {

// The environment variable that starts the program under the
// pseudo-translation: every text bracketed, accented and about 40 % longer,
// so that a text that does not come through the translation system shows in
// plain English. Any value but empty or "0" switches it on.
inline constexpr const char* pseudoTranslationVariable = "QUORVANE_PSEUDO_TRANSLATION";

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

// Installs the language's translator in the application, which must exist,
// and hands the core its translate function, so that the core's sentences
// come in the same language as the widgets' texts. Where the program has no
// translation for the desktop's language, nothing is installed and every
// text stays as written. Returns false where the pseudo-translation could
// not be loaded (the texts then stay English).
bool installTranslation(Language language);

// Whether a translator other than the program's own language is installed.
[[nodiscard]] bool translating();

// A text of the core or the tables (a box item, a section's name) in the
// language on screen.
[[nodiscard]] QString shownText(std::string_view context, std::string_view text);

}  // namespace quorvane::ui
