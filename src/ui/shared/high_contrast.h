#pragma once

#include <QPalette>
#include <QString>

#include "ui/shared/contrast_levels.h"

class QDBusConnection;

namespace quorvane::ui {

// Whether the desktop asks for high contrast, and which way round.
enum class HighContrast {
    Off,
    DarkOnLight,  // black on white
    LightOnDark,  // white on black
};

// What a GTK theme name asks for ("Name" or "Name:variant", as GTK_THEME
// gives it): high contrast for the HighContrast themes, white on black for
// HighContrastInverse and for a dark variant; nothing for any other theme.
[[nodiscard]] HighContrast highContrastOfGtkTheme(const QString& theme);

// What the desktop's settings service says, read over D-Bus from the
// desktop portal's Settings interface: GNOME's high-contrast setting
// (org.gnome.desktop.a11y.interface), white on black where the desktop also
// prefers a dark colour scheme (org.freedesktop.appearance). Off where the
// bus, the service or the setting is missing or answers anything else,
// within a short wait.
[[nodiscard]] HighContrast highContrastOfDesktopSettings(const QDBusConnection& bus);

// What the desktop asks for: GTK_THEME where it names a high-contrast
// theme, otherwise the settings service on the session bus.
[[nodiscard]] HighContrast desktopHighContrast();

// The program's own high-contrast palette: black on white or white on
// black, the selection and the focus frame navy or yellow, and every pair of
// text and surface at highContrastRatio or more, disabled texts included.
[[nodiscard]] QPalette highContrastPalette(HighContrast contrast);

// Uses the high-contrast palette for the whole program where `contrast`
// asks for it, and draws the controls' marks and the focus frame at
// highContrastRatio; for Off, leaves the palette and draws the marks at
// visibleContrast again. Call after useProgramStyle and before any window is
// built.
void useHighContrast(HighContrast contrast);

// Whether useHighContrast has switched high contrast on.
[[nodiscard]] bool highContrastActive();

// The smallest contrast of the marks that identify a control and of the
// focus frame: highContrastRatio once useHighContrast has switched high
// contrast on, otherwise visibleContrast.
[[nodiscard]] double markContrast();

}  // namespace quorvane::ui
