/*
 * Turns a phrase into finished text in two steps: the installed translation function words it,
 * then the argument values replace its named placeholders. The translation comes first, so
 * placeholders are looked for in the translated wording. The function pointer is the one piece of
 * shared state.
 */
#include "phrase.h"

#include <atomic>

namespace quorvane {

namespace {

// Set once at start, before any window, and read by every text the core
// words.
std::atomic<TranslateFunction> translation{nullptr};

}  // namespace

void useTranslation(TranslateFunction translate) {
    translation.store(translate);
}

std::string translated(std::string_view context, std::string_view text) {
    // One load serves both the null test and the call, so a change in between cannot slip in a
    // null pointer.
    const TranslateFunction translate = translation.load();
    return translate == nullptr ? std::string(text) : translate(context, text);
}

std::string fillPlaceholders(std::string_view pattern,
                             std::initializer_list<PhraseArgument> arguments) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        out.append(pattern.substr(at, open - at));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const PhraseArgument* found = nullptr;
        for (const PhraseArgument& argument : arguments) {
            if (argument.name == name) {
                found = &argument;
                break;
            }
        }
        if (found != nullptr) {
            out.append(found->value);
            at = close + 1;
        } else {
            // Not a placeholder of this phrase: the brace stays as written.
            out.push_back('{');
            // Only the brace is consumed, so a placeholder inside the unmatched span is still
            // found: "{a {speed}" keeps "{a " and then fills {speed}.
            at = open + 1;
        }
    }
    out.append(pattern.substr(at));
    return out;
}

std::string render(Phrase phrase, std::initializer_list<PhraseArgument> arguments) {
    return fillPlaceholders(translated(phrase), arguments);
}

}  // namespace quorvane
