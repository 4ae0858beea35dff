#pragma once

#include <QWidget>

#include "ui/about/about_settings.h"

namespace quorvane::ui {

// Form3, the About box: name and version, how the settings are meant to be
// used, and whom to contact. Fixed content.
class AboutWindow final : public QWidget {
    Q_OBJECT

public:
    // Shows the one About window: brings an open one to the front where it
    // is, or makes one with the texts of the build, places it and shows it
    // without blocking. It has no owner and is released when closed.
    static AboutWindow* open();

    explicit AboutWindow(const AboutSettings& settings = AboutSettings::fromBuild());
};

}  // namespace quorvane::ui
