#pragma once

#include <QString>

namespace quorvane::ui {

// The three texts of the About window that come with the build (the CMake
// cache variables QUORVANE_AUTHOR_NAME, QUORVANE_MAKER_NAME and
// QUORVANE_CONTACT_EMAIL). They are shown exactly as given.
struct AboutSettings {
    QString authorName;
    QString makerName;
    QString contactEmail;

    // The texts this program was built with.
    [[nodiscard]] static AboutSettings fromBuild();
};

}  // namespace quorvane::ui
