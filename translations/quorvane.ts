<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Announcement</name>
    <message>
        <source>No settings for this choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimetres per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimetres per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{low} to {high}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{value} {unit}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{rate} pounds per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel speed, not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel speed, {value}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts, {transfer}, {value}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amps, {transfer}, {value}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire feed, {transfer}, {value}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposition rate, {transfer}, {value}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No travel speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel speed {speed} {unit}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{said} {next}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{transfer}: not recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{transfer}: {volts}, {amps}, wire feed {wireFeed}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volts not recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{value} volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amps not recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{value} amps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{transfer} {rate}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{results} Deposition rate: {rates}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{rates}, {rate}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{boxes} cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{said}. {next}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metres per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{rate} kilograms per hour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box items</name>
    <message>
        <source>Please Specify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>File name</name>
    <message>
        <source>Flux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart {choice}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{box} not chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InchesPerPoundSheet</name>
    <message>
        <source>Wire Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(3xx Series)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sillicon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inches per pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 metres per kilogram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>{list}, {item}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{list} and {item}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{list} or {item}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;{text}&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Material in a sentence</name>
    <message>
        <source>steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stainless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aluminum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metric</name>
    <message>
        <source>{size} and up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{size} up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{size} ({gauge})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{gas} ({designation})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{shown} ({key})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{typed}: settings for {item}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest are {below} and {above}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest is {item}.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Polarity</name>
    <message>
        <source>Polarity: {polarity}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{polarity}. Or: {other}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity: {polarity}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCEP (electrode positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCEN (electrode negative) for most self-shielded wire; check the wire&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCEP (electrode positive) for most gas-shielded wire; check the wire&apos;s label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printed page</name>
    <message>
        <source>{program}, settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{program}, settings chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: these settings are a starting point. Try them on scrap of the same metal and adjust them to the machine and the work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice on screen has no recommendation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the pages chosen is in the document, which has pages 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list. Did you mean {suggestions}?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the material type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the material thickness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the gas type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the electrode size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings for {thickness} with {electrode} flux-cored wire, gas {gas}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire, gas {gas}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{sentence} This thickness and gas have settings for {others}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{sentence} This thickness has settings for {others}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{sentence} This wire and gas have settings for {others}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{sentence} This wire has settings for {others}.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>solid wire on aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flux-cored wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid wire on stainless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid wire on steel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings card</name>
    <message>
        <source>Solid Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flux Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W.F.S. (in/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W.F.S. (m/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposition (lbs/hr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposition (kg/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel speed ({unit})</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings chart</name>
    <message>
        <source>Each line: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{section}, any gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{section}, gas {gas}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.C. {volts} / {wireFeed}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray {volts} / {wireFeed}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recommendation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{said}; {next}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each line: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::AboutWindow</name>
    <message>
        <source>Quorvane Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings are approximate. This calculator is designed to give a starting point only. Depending on joint type and part fit-up, welds will have to be adjusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows with &quot;n/a&quot; are not a recommended condition, but this does not mean it can not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All calculation are based on 5/8&quot; (15mm) stick out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have any questions or comments or find an error. Please contact me at the e-mail address below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::DepositionRateWindow</name>
    <message>
        <source>The deposition rate describes how much usable weld metal will be deposited in one hour of actual Arc-On time. Because the MIG process is very efficient, only a very small amount is lost as spatter. The deposition rate for any wire is calculated by the equation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire Feed Speed (IPM) *60 min./hr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposition Rate (lbs/hr)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches of wire per pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposition Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the deposition rate is worked out, and how many inches of wire make a pound.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::Form1</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wire Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solid Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flux Core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deposition Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings &amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used with flux-cored wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts (S. C.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amps (S. C.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W. F. S. (I /M S. C.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts (Spray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amps (Spray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W. F. S. (I /M Spray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposition Rate -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings are appoximate. See the about form under the Help pull-down menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel speed unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screen reader is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metric Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W. F. S. (M /M S. C.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W. F. S. (M /M Spray)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::InchesPerPoundView</name>
    <message>
        <source>Wire per pound by material and diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::MessageLine</name>
    <message>
        <source>Flux-cored wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid wire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::ResultsGroup</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SecondaryWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SettingsChartWindow</name>
    <message>
        <source>%1, current choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas of the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material &quot;%1&quot; selects no section: there is no chart for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings take any gas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gas of the main window is none of this section&apos;s: the chart shows the gas chosen here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gas of the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chart for this material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings chart, %1: thickness by electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every thickness by every electrode; Return on a cell puts it in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
