#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "window_port.h"

namespace quorvane {

// A choice box held in memory.
class MemoryChoiceBox final : public ChoiceBox {
public:
    [[nodiscard]] std::string_view text() const override { return m_text; }
    void setText(std::string_view text) override { m_text.assign(text); }
    void clearItems() override {
        m_items.clear();
        ++m_itemChanges;
    }
    void appendItem(std::string_view item) override {
        m_items.emplace_back(item);
        ++m_itemChanges;
    }

    [[nodiscard]] const std::vector<std::string>& items() const { return m_items; }
    // How many times the items have been cleared or added to: while it stays
    // the same, so do the items.
    [[nodiscard]] std::uint64_t itemChanges() const { return m_itemChanges; }

private:
    std::string m_text;
    std::vector<std::string> m_items;
    std::uint64_t m_itemChanges = 0;
};

// The nine output texts, each as last written. TravelSpeedText is empty until
// it is first written.
class OutputPanel {
public:
    [[nodiscard]] const std::string& text(OutputField field) const {
        return m_texts[static_cast<std::size_t>(field)];
    }
    void setText(OutputField field, std::string_view text) {
        m_texts[static_cast<std::size_t>(field)].assign(text);
    }

private:
    std::array<std::string, outputFieldCount> m_texts;
};

// The main window without widgets: for the scripting driver, the tests, the
// fuzzer and the benchmarks. It starts as the desktop window is designed: unit
// I / M chosen, "Solid Wire" checked.
class MemoryWindow final : public MainWindowPort {
public:
    [[nodiscard]] ChoiceBox& choiceBox(Box box) override { return m_boxes[index(box)]; }
    [[nodiscard]] const ChoiceBox& choiceBox(Box box) const override { return m_boxes[index(box)]; }
    void setOutputText(OutputField field, std::string_view text) override {
        m_outputs.setText(field, text);
    }
    [[nodiscard]] std::string_view outputText(OutputField field) const override {
        return m_outputs.text(field);
    }
    [[nodiscard]] TravelUnit chosenUnit() const override { return m_unit; }
    void chooseInchesPerMinute() override { m_unit = TravelUnit::InchesPerMinute; }
    void setWireTypeChecked(int index, bool checked) override;

    // The user's side.
    void chooseUnit(TravelUnit unit) { m_unit = unit; }
    [[nodiscard]] const MemoryChoiceBox& box(Box box) const { return m_boxes[index(box)]; }
    [[nodiscard]] MemoryChoiceBox& box(Box box) { return m_boxes[index(box)]; }
    [[nodiscard]] const std::string& output(OutputField field) const {
        return m_outputs.text(field);
    }
    [[nodiscard]] bool solidWireChecked() const { return m_solidWireChecked; }
    [[nodiscard]] bool fluxCoreChecked() const { return m_fluxCoreChecked; }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }

    std::array<MemoryChoiceBox, 4> m_boxes;
    OutputPanel m_outputs;
    TravelUnit m_unit = TravelUnit::InchesPerMinute;
    bool m_solidWireChecked = true;
    bool m_fluxCoreChecked = false;
};

}  // namespace quorvane
