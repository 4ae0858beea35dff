#include "ui/style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <string_view>

namespace quorvane::ui {

bool styleChosenByUser(int argc, const char* const* argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        return true;
    }
    // As Qt reads them: "-style=NAME", or "-style NAME" with the name as the
    // next argument. An empty name chooses nothing, nor does "-style" last on
    // the line.
    constexpr std::string_view joined = "-style=";
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg.starts_with(joined) && arg.size() > joined.size()) {
            return true;
        }
        if (arg == "-style" && i + 1 < argc && argv[i + 1] != nullptr) {
            ++i;
            if (*argv[i] != '\0') {
                return true;
            }
        }
    }
    return false;
}

void useProgramStyle(bool chosenByUser) {
    if (chosenByUser) {
        return;
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
}

}  // namespace quorvane::ui
