#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a phrase of the program's own language, in a context, for
// translation. lupdate collects it as it collects Qt's QT_TRANSLATE_NOOP
// (the build names this macro to it with -tr-function-alias); the core
// includes no Qt header for it.
#define QUORVANE_PHRASE(context, text) \
    ::quorvane::Phrase {               \
        context, text                  \
    }

// Marks a text of the tables that a window shows translated but that the
// lookup matches exactly as it stands (a box item, a section's name). It
// expands to the text itself, so the tables stay constant data.
#define QUORVANE_KEY(context, text) text

namespace quorvane {

// One text of the program's own language and the context that tells a
// translator where it is used. A phrase is a whole sentence or a whole
// heading; a text put into it stands at a named placeholder, "{speed}",
// which a translation may move.
struct Phrase {
    std::string_view context;
    std::string_view text;
};

// What turns a text of the program's own language into the language on
// screen. The program hands the core one at start; until then, and with
// nullptr, every text stays as it is.
using TranslateFunction = std::string (*)(std::string_view context, std::string_view text);
void useTranslation(TranslateFunction translate);

// The text in the language on screen.
[[nodiscard]] std::string translated(std::string_view context, std::string_view text);
[[nodiscard]] inline std::string translated(Phrase phrase) {
    return translated(phrase.context, phrase.text);
}

// A text put into a phrase at its placeholder {name}.
struct PhraseArgument {
    std::string_view name;
    std::string_view value;
};

// The phrase in the language on screen with each {name} replaced by its
// argument's value. A placeholder without an argument stays as it is; the
// values are put in as they stand, never read for placeholders.
[[nodiscard]] std::string render(Phrase phrase, std::initializer_list<PhraseArgument> arguments);
// The same on a text already translated.
[[nodiscard]] std::string fillPlaceholders(std::string_view pattern,
                                           std::initializer_list<PhraseArgument> arguments);

}  // namespace quorvane
