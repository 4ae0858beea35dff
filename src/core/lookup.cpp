#include "lookup.h"

#include <array>

#include "arithmetic.h"

namespace quorvane {

Lookup::Lookup(MainWindowPort& window, const ParameterTable& table)
    : m_window(window), m_table(table) {}

void Lookup::startUp() {
    m_state.WireType = solidWire;
    for (const Box box : allBoxes) {
        m_window.choiceBox(box).setText(pleaseSpecify);
    }
    m_window.chooseInchesPerMinute();
    ChoiceBox& material = m_window.choiceBox(Box::Material);
    for (const std::string_view item : m_table.materials) {
        material.appendItem(item);
    }
    m_state.TravelSpeed = 0;
    for (const OutputField field : allOutputFields) {
        if (field != OutputField::TravelSpeedText) {
            setOutput(field, notApplicable);
        }
    }
}

void Lookup::timer1Tick() {
    const std::string_view material = lookUpSections(Tick::Timer1);
    if (m_state.WireType == solidWire && !m_table.isMaterial(material)) {
        // A material text that selects no section has no settings: what a
        // section showed for another material must not stay on screen. The
        // lists stay, so that retyping the material finds its rows again
        // without a rebuild.
        clearSettings();
    }
    showTravelSpeed();
}

void Lookup::timer2Tick() {
    lookUpSections(Tick::Timer2);
}

std::string_view Lookup::lookUpSections(Tick tick) {
    std::string_view material = text(Box::Material);
    for (const Section* section : m_table.sections) {
        if (section->tick == tick && section->selectedBy(m_state.WireType, material)) {
            evaluate(*section);
            // A list rebuild may have reset the material box.
            material = text(Box::Material);
        }
    }
    return material;
}

void Lookup::switchWireType(int index) {
    if (index != solidWire && index != fluxCoredWire) {
        return;
    }
    m_window.setWireTypeChecked(m_state.WireType, false);
    m_state.WireType = static_cast<std::int16_t>(index);
    m_window.setWireTypeChecked(m_state.WireType, true);
}

void Lookup::evaluate(const Section& section) {
    if (m_state.*section.flag != listsInstalled) {
        rebuildLists(section);
    }
    const ParameterRow* row =
        section.find(text(Box::Thickness), text(Box::Gas), text(Box::Electrode));
    if (row != nullptr) {
        applyRow(*row);
    } else {
        // No row for the texts on screen: show that nothing is recommended
        // rather than the settings of the last choice that had a row.
        clearSettings();
    }
}

void Lookup::rebuildLists(const Section& section) {
    const std::array<std::span<const std::string_view>, 4> lists{
        section.materialBox == MaterialBox::Materials ? m_table.materials : section.materialItems,
        section.thicknessItems, section.gasItems, section.electrodeItems};
    const std::size_t first = section.materialBox == MaterialBox::Kept ? 1 : 0;

    for (std::size_t i = first; i < allBoxes.size(); ++i) {
        ChoiceBox& box = m_window.choiceBox(allBoxes[i]);
        box.clearItems();
        // A section that a material text selects keeps that text in the
        // material box: it is the user's pick that started this rebuild.
        // The flux-cored section, selected by the wire type, resets it.
        const bool keepsText = allBoxes[i] == Box::Material && !section.fluxCored();
        if (!keepsText) {
            box.setText(pleaseSpecify);
        }
    }
    for (std::size_t i = first; i < allBoxes.size(); ++i) {
        ChoiceBox& box = m_window.choiceBox(allBoxes[i]);
        for (const std::string_view item : lists[i]) {
            box.appendItem(item);
        }
    }
    for (const Section* other : m_table.sections) {
        m_state.*other->flag = listsNotInstalled;
    }
    m_state.*section.flag = listsInstalled;

    clearSettings();
}

void Lookup::clearSettings() {
    setOutput(OutputField::VoltsSC, notApplicable);
    setOutput(OutputField::AmpsSC, notApplicable);
    setOutput(OutputField::WireFeedSC, notApplicable);
    m_state.TravelSpeed = 0;
    setOutput(OutputField::VoltsSP, notApplicable);
    setOutput(OutputField::AmpsSP, notApplicable);
    setOutput(OutputField::WireFeedSP, notApplicable);
    setOutput(OutputField::DepRateSCText, notApplicable);
    setOutput(OutputField::DepRateSPText, notApplicable);
}

void Lookup::applyRow(const ParameterRow& row) {
    setOutput(OutputField::VoltsSC, row.voltsSC);
    setOutput(OutputField::AmpsSC, row.ampsSC);
    setOutput(OutputField::WireFeedSC, row.wireFeedSC);
    m_state.TravelSpeed = row.travel;
    setOutput(OutputField::VoltsSP, row.voltsSP);
    setOutput(OutputField::AmpsSP, row.ampsSP);
    setOutput(OutputField::WireFeedSP, row.wireFeedSP);

    if (!isLive(row.kind)) {
        setOutput(OutputField::DepRateSCText, notApplicable);
        setOutput(OutputField::DepRateSPText, notApplicable);
        return;
    }
    m_state.DepRateCon = row.wirePerPound;
    m_state.GasIndex = row.rateAdd;
    if (hasShortCircuit(row.kind)) {
        m_state.DepRatelowSC = row.feedSC.low;
        m_state.DepRatehighSC = row.feedSC.high;
    }
    if (hasSpray(row.kind)) {
        m_state.DepRatelowSP = row.feedSP.low;
        m_state.DepRatehighSP = row.feedSP.high;
    }
    rateSC();
    if (hasShortCircuit(row.kind)) {
        setOutput(OutputField::DepRateSCText,
                  depositionText(m_state.DepRateLowSCtotal, m_state.DepRatehighSCtotal).view());
    } else {
        setOutput(OutputField::DepRateSCText, notApplicable);
    }
    if (hasSpray(row.kind)) {
        setOutput(OutputField::DepRateSPText,
                  depositionText(m_state.DepRatelowSPtotal, m_state.DepRatehighSPtotal).view());
    } else {
        setOutput(OutputField::DepRateSPText, notApplicable);
    }
}

void Lookup::rateSC() {
    LookupState& s = m_state;
    s.DepRateLowSCtotal = depositionRate(s.DepRatelowSC, s.DepRateCon, s.GasIndex);
    s.DepRatehighSCtotal = depositionRate(s.DepRatehighSC, s.DepRateCon, s.GasIndex);
    s.DepRatelowSPtotal = depositionRate(s.DepRatelowSP, s.DepRateCon, s.GasIndex);
    s.DepRatehighSPtotal = depositionRate(s.DepRatehighSP, s.DepRateCon, s.GasIndex);

    s.DepRateLowSCtotal = roundToHundredths(s.DepRateLowSCtotal);
    s.DepRatehighSCtotal = roundToHundredths(s.DepRatehighSCtotal);
    s.DepRatelowSPtotal = roundToHundredths(s.DepRatelowSPtotal);
    s.DepRatehighSPtotal = roundToHundredths(s.DepRatehighSPtotal);
}

void Lookup::showTravelSpeed() {
    // No welder travels at 0: a travel speed of 0 (a choice without a row, or
    // the few rows that give none) reads "n/a" in every unit.
    if (m_state.TravelSpeed == 0) {
        setOutput(OutputField::TravelSpeedText, notApplicable);
        return;
    }
    setOutput(OutputField::TravelSpeedText,
              travelSpeedText(m_state.TravelSpeed, m_window.chosenUnit()).view());
}

}  // namespace quorvane
