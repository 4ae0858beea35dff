/*
 * Loads the icon by resource path; a missing resource raises no error.
 */
#include "ui/shared/program_icon.h"

#include <QString>

namespace quorvane::ui {

QIcon programIcon() {
    return QIcon(QStringLiteral(":/quorvane/icons/quorvane.png"));
}

}  // namespace quorvane::ui
