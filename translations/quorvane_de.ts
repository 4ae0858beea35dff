<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcement</name>
    <message>
        <source>No settings for this choice</source>
        <translation>Keine Einstellungen für diese Auswahl</translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation>nicht empfohlen</translation>
    </message>
    <message>
        <source>inches per minute</source>
        <translation>Zoll pro Minute</translation>
    </message>
    <message>
        <source>centimetres per minute</source>
        <translation>Zentimeter pro Minute</translation>
    </message>
    <message>
        <source>millimetres per second</source>
        <translation>Millimeter pro Sekunde</translation>
    </message>
    <message>
        <source>{low} to {high}</source>
        <translation>{low} bis {high}</translation>
    </message>
    <message>
        <source>{value} {unit}</source>
        <translation>{value} {unit}</translation>
    </message>
    <message>
        <source>{rate} pounds per hour</source>
        <translation>{rate} Pfund pro Stunde</translation>
    </message>
    <message>
        <source>short circuit</source>
        <translation>Kurzlichtbogen</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>Sprühlichtbogen</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Kurzlichtbogen</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprühlichtbogen</translation>
    </message>
    <message>
        <source>Travel speed, not given</source>
        <translation>Schweißgeschwindigkeit, nicht angegeben</translation>
    </message>
    <message>
        <source>Travel speed, {value}</source>
        <translation>Schweißgeschwindigkeit, {value}</translation>
    </message>
    <message>
        <source>Volts, {transfer}, {value}</source>
        <translation>Spannung, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Amps, {transfer}, {value}</source>
        <translation>Strom, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Wire feed, {transfer}, {value}</source>
        <translation>Drahtvorschub, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Deposition rate, {transfer}, {value}</source>
        <translation>Abschmelzleistung, {transfer}, {value}</translation>
    </message>
    <message>
        <source>No travel speed.</source>
        <translation>Keine Schweißgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Travel speed {speed} {unit}.</source>
        <translation>Schweißgeschwindigkeit {speed} {unit}.</translation>
    </message>
    <message>
        <source>{said} {next}</source>
        <translation>{said} {next}</translation>
    </message>
    <message>
        <source>{transfer}: not recommended.</source>
        <translation>{transfer}: nicht empfohlen.</translation>
    </message>
    <message>
        <source>{transfer}: {volts}, {amps}, wire feed {wireFeed}.</source>
        <translation>{transfer}: {volts}, {amps}, Drahtvorschub {wireFeed}.</translation>
    </message>
    <message>
        <source>volts not recommended</source>
        <translation>Spannung nicht empfohlen</translation>
    </message>
    <message>
        <source>{value} volts</source>
        <translation>{value} Volt</translation>
    </message>
    <message>
        <source>amps not recommended</source>
        <translation>Strom nicht empfohlen</translation>
    </message>
    <message>
        <source>{value} amps</source>
        <translation>{value} Ampere</translation>
    </message>
    <message>
        <source>{transfer} {rate}</source>
        <translation>{transfer} {rate}</translation>
    </message>
    <message>
        <source>{results} Deposition rate: {rates}.</source>
        <translation>{results} Abschmelzleistung: {rates}.</translation>
    </message>
    <message>
        <source>{rates}, {rate}</source>
        <translation>{rates}, {rate}</translation>
    </message>
    <message>
        <source>material</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>electrode</source>
        <translation>Drahtdurchmesser</translation>
    </message>
    <message>
        <source>{boxes} cleared</source>
        <translation>{boxes} zurückgesetzt</translation>
    </message>
    <message>
        <source>{said}. {next}</source>
        <translation>{said}. {next}</translation>
    </message>
    <message>
        <source>metres per minute</source>
        <translation>Meter pro Minute</translation>
    </message>
    <message>
        <source>{rate} kilograms per hour</source>
        <translation>{rate} Kilogramm pro Stunde</translation>
    </message>
</context>
<context>
    <name>Box items</name>
    <message>
        <source>Please Specify</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>1/2 up</source>
        <translation>ab 1/2</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Edelstahl</translation>
    </message>
</context>
<context>
    <name>File name</name>
    <message>
        <source>Flux</source>
        <translation>Fülldraht</translation>
    </message>
    <message>
        <source>Chart {choice}</source>
        <translation>Einstelltabelle {choice}</translation>
    </message>
    <message>
        <source>{box} not chosen</source>
        <translation>{box} nicht gewählt</translation>
    </message>
</context>
<context>
    <name>InchesPerPoundSheet</name>
    <message>
        <source>Wire Diameter</source>
        <translation>Drahtdurchmesser</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Baustahl</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>(3xx Series)</source>
        <translation>(Serie 3xx)</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Sillicon</source>
        <translation>Silizium-</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>bronze</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1 inches per pound</source>
        <translation>%1 Zoll pro Pfund</translation>
    </message>
    <message>
        <source>%1 metres per kilogram</source>
        <translation>%1 Meter pro Kilogramm</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>{list}, {item}</source>
        <translation>{list}, {item}</translation>
    </message>
    <message>
        <source>{list} and {item}</source>
        <translation>{list} und {item}</translation>
    </message>
    <message>
        <source>{list} or {item}</source>
        <translation>{list} oder {item}</translation>
    </message>
    <message>
        <source>&quot;{text}&quot;</source>
        <translation>„{text}“</translation>
    </message>
</context>
<context>
    <name>Material in a sentence</name>
    <message>
        <source>steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>stainless</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>aluminum</source>
        <translation>Aluminium</translation>
    </message>
</context>
<context>
    <name>Metric</name>
    <message>
        <source>{size} and up</source>
        <translation>ab {size}</translation>
    </message>
    <message>
        <source>{size} up</source>
        <translation>ab {size}</translation>
    </message>
    <message>
        <source>{size} ({gauge})</source>
        <translation>{size} ({gauge})</translation>
    </message>
    <message>
        <source>{gas} ({designation})</source>
        <translation>{gas} ({designation})</translation>
    </message>
    <message>
        <source>{shown} ({key})</source>
        <translation>{shown} ({key})</translation>
    </message>
    <message>
        <source>{typed}: settings for {item}</source>
        <translation>{typed}: Einstellungen für {item}</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest are {below} and {above}.</source>
        <translation>{typed}: Für diese Größe steht keine Dicke in der Liste. Am nächsten liegen {below} und {above}.</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest is {item}.</source>
        <translation>{typed}: Für diese Größe steht keine Dicke in der Liste. Am nächsten liegt {item}.</translation>
    </message>
</context>
<context>
    <name>Polarity</name>
    <message>
        <source>Polarity: {polarity}</source>
        <translation>Polarität: {polarity}</translation>
    </message>
    <message>
        <source>{polarity}. Or: {other}</source>
        <translation>{polarity}. Oder: {other}</translation>
    </message>
    <message>
        <source>Polarity: {polarity}.</source>
        <translation>Polarität: {polarity}.</translation>
    </message>
    <message>
        <source>DCEP (electrode positive)</source>
        <translation>DC+ (Drahtelektrode am Pluspol)</translation>
    </message>
    <message>
        <source>DCEN (electrode negative) for most self-shielded wire; check the wire&apos;s label</source>
        <translation>DC- (Drahtelektrode am Minuspol) für die meisten selbstschützenden Fülldrähte; Angabe auf der Drahtspule prüfen</translation>
    </message>
    <message>
        <source>DCEP (electrode positive) for most gas-shielded wire; check the wire&apos;s label</source>
        <translation>DC+ (Drahtelektrode am Pluspol) für die meisten Fülldrähte mit Schutzgas; Angabe auf der Drahtspule prüfen</translation>
    </message>
</context>
<context>
    <name>Printed page</name>
    <message>
        <source>{program}, settings</source>
        <translation>{program}, Einstellungen</translation>
    </message>
    <message>
        <source>{program}, settings chart</source>
        <translation>{program}, Einstelltabelle</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Note: these settings are a starting point. Try them on scrap of the same metal and adjust them to the machine and the work.</source>
        <translation>Hinweis: Diese Einstellungen sind Richtwerte für den Anfang. Probieren Sie sie an einem Reststück desselben Werkstoffs aus und passen Sie sie an Schweißgerät und Werkstück an.</translation>
    </message>
    <message>
        <source>The choice on screen has no recommendation.</source>
        <translation>Für die Auswahl am Bildschirm gibt es keine Empfehlung.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Schweißer</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Schweißgerät</translation>
    </message>
    <message>
        <source>Wire classification</source>
        <translation>Drahtbezeichnung (Norm)</translation>
    </message>
    <message>
        <source>Gas flow</source>
        <translation>Gasmenge</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Date checked</source>
        <translation>Geprüft am</translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation>Seite {page} von {pages}</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation>die Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>die Seite konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>Der Drucker hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the document, which has pages 1 to %1.</source>
        <translation>Keine der gewählten Seiten ist im Dokument, das die Seiten 1 bis %1 hat.</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Material Type</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation>Werkstoffdicke</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Schutzgas</translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation>Drahtdurchmesser</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list.</source>
        <translation>{box}: {text} steht nicht in der Liste.</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list. Did you mean {suggestions}?</source>
        <translation>{box}: {text} steht nicht in der Liste. Meinten Sie {suggestions}?</translation>
    </message>
    <message>
        <source>Choose the material type.</source>
        <translation>Wählen Sie den Werkstoff.</translation>
    </message>
    <message>
        <source>Choose the material thickness.</source>
        <translation>Wählen Sie die Werkstoffdicke.</translation>
    </message>
    <message>
        <source>Choose the gas type.</source>
        <translation>Wählen Sie das Schutzgas.</translation>
    </message>
    <message>
        <source>Choose the electrode size.</source>
        <translation>Wählen Sie den Drahtdurchmesser.</translation>
    </message>
    <message>
        <source>No settings for {thickness} with {electrode} flux-cored wire, gas {gas}.</source>
        <translation>Keine Einstellungen für Dicke {thickness} mit Fülldraht {electrode}, Gas {gas}.</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire, gas {gas}.</source>
        <translation>Keine Einstellungen für {material} {thickness} mit Draht {electrode}, Gas {gas}.</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire.</source>
        <translation>Keine Einstellungen für {material} {thickness} mit Draht {electrode}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness and gas have settings for {others}.</source>
        <translation>{sentence} Für diese Dicke und dieses Gas gibt es Einstellungen für {others}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness has settings for {others}.</source>
        <translation>{sentence} Für diese Dicke gibt es Einstellungen für {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire and gas have settings for {others}.</source>
        <translation>{sentence} Für diesen Draht und dieses Gas gibt es Einstellungen für {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire has settings for {others}.</source>
        <translation>{sentence} Für diesen Draht gibt es Einstellungen für {others}.</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>solid wire on aluminum</source>
        <translation>Massivdraht für Aluminium</translation>
    </message>
    <message>
        <source>flux-cored wire</source>
        <translation>Fülldraht</translation>
    </message>
    <message>
        <source>solid wire on stainless</source>
        <translation>Massivdraht für Edelstahl</translation>
    </message>
    <message>
        <source>solid wire on steel</source>
        <translation>Massivdraht für Stahl</translation>
    </message>
</context>
<context>
    <name>Settings card</name>
    <message>
        <source>Solid Wire</source>
        <translation>Massivdraht</translation>
    </message>
    <message>
        <source>Flux Core</source>
        <translation>Fülldraht</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Kurzlichtbogen</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprühlichtbogen</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Strom (A)</translation>
    </message>
    <message>
        <source>W.F.S. (in/min)</source>
        <translation>Drahtvorschub (in/min)</translation>
    </message>
    <message>
        <source>W.F.S. (m/min)</source>
        <translation>Drahtvorschub (m/min)</translation>
    </message>
    <message>
        <source>Deposition (lbs/hr)</source>
        <translation>Abschmelzleistung (lbs/hr)</translation>
    </message>
    <message>
        <source>Deposition (kg/h)</source>
        <translation>Abschmelzleistung (kg/h)</translation>
    </message>
    <message>
        <source>Travel speed ({unit})</source>
        <translation>Schweißgeschwindigkeit ({unit})</translation>
    </message>
</context>
<context>
    <name>Settings chart</name>
    <message>
        <source>Each line: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Jede Zeile: Spannung (V) / Drahtvorschub (in/min), für Kurzlichtbogen (KLB) und Sprühlichtbogen (SLB). Strom und Schweißgeschwindigkeit stehen im Hauptfenster.</translation>
    </message>
    <message>
        <source>{section}, any gas</source>
        <translation>{section}, beliebiges Gas</translation>
    </message>
    <message>
        <source>{section}, gas {gas}</source>
        <translation>{section}, Gas {gas}</translation>
    </message>
    <message>
        <source>S.C. {volts} / {wireFeed}</source>
        <translation>KLB {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>Spray {volts} / {wireFeed}</source>
        <translation>SLB {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>no recommendation</source>
        <translation>keine Empfehlung</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>Kurzlichtbogen {volts} Volt, Drahtvorschub {wireFeed} Zoll pro Minute</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>Sprühlichtbogen {volts} Volt, Drahtvorschub {wireFeed} Zoll pro Minute</translation>
    </message>
    <message>
        <source>{said}; {next}</source>
        <translation>{said}; {next}</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Jede Zelle: Spannung (V) / Drahtvorschub (in/min), für Kurzlichtbogen (KLB) und Sprühlichtbogen (SLB). Strom, Schweißgeschwindigkeit und Abschmelzleistung stehen auf der Einstellungsseite, die Quorvane für eine Auswahl druckt (Datei, Drucken).</translation>
    </message>
    <message>
        <source>Each line: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Jede Zeile: Spannung (V) / Drahtvorschub (m/min), für Kurzlichtbogen (KLB) und Sprühlichtbogen (SLB). Strom und Schweißgeschwindigkeit stehen im Hauptfenster.</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Jede Zelle: Spannung (V) / Drahtvorschub (m/min), für Kurzlichtbogen (KLB) und Sprühlichtbogen (SLB). Strom, Schweißgeschwindigkeit und Abschmelzleistung stehen auf der Einstellungsseite, die Quorvane für eine Auswahl druckt (Datei, Drucken).</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>Kurzlichtbogen {volts} Volt, Drahtvorschub {wireFeed} Meter pro Minute</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>Sprühlichtbogen {volts} Volt, Drahtvorschub {wireFeed} Meter pro Minute</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::AboutWindow</name>
    <message>
        <source>Quorvane Version %1</source>
        <translation>Quorvane, Version %1</translation>
    </message>
    <message>
        <source>All settings are approximate. This calculator is designed to give a starting point only. Depending on joint type and part fit-up, welds will have to be adjusted.</source>
        <translation>Alle Einstellungen sind Näherungswerte. Dieser Rechner liefert nur einen Ausgangspunkt. Je nach Nahtform und Passung der Teile müssen die Einstellungen angepasst werden.</translation>
    </message>
    <message>
        <source>Windows with &quot;n/a&quot; are not a recommended condition, but this does not mean it can not be used.</source>
        <translation>Felder mit „n/a“ sind keine empfohlene Einstellung, können aber trotzdem verwendet werden.</translation>
    </message>
    <message>
        <source>All calculation are based on 5/8&quot; (15mm) stick out.</source>
        <translation>Alle Berechnungen gehen von 5/8&quot; (15mm) freiem Drahtende aus.</translation>
    </message>
    <message>
        <source>If you have any questions or comments or find an error. Please contact me at the e-mail address below.</source>
        <translation>Bei Fragen, Anmerkungen oder Fehlern schreiben Sie mir bitte an die unten stehende E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quorvane</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::DepositionRateWindow</name>
    <message>
        <source>The deposition rate describes how much usable weld metal will be deposited in one hour of actual Arc-On time. Because the MIG process is very efficient, only a very small amount is lost as spatter. The deposition rate for any wire is calculated by the equation:</source>
        <translation>Die Abschmelzleistung gibt an, wie viel nutzbares Schweißgut in einer Stunde reiner Lichtbogenzeit abgeschmolzen wird. Da das MIG/MAG-Verfahren sehr effizient ist, geht nur wenig als Spritzer verloren. Für jeden Draht gilt die Formel:</translation>
    </message>
    <message>
        <source>Wire Feed Speed (IPM) *60 min./hr.</source>
        <translation>Drahtvorschub (in/min) * 60 min/h</translation>
    </message>
    <message>
        <source>Deposition Rate (lbs/hr)=</source>
        <translation variants="yes">
            <lengthvariant>Abschmelzleistung (lbs/hr) =</lengthvariant>
            <lengthvariant>Abschmelzl. (lbs/hr) =</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Inches of wire per pound</source>
        <translation>Zoll Draht pro Pfund</translation>
    </message>
    <message>
        <source>Deposition Rate</source>
        <translation>Abschmelzleistung</translation>
    </message>
    <message>
        <source>How the deposition rate is worked out, and how many inches of wire make a pound.</source>
        <translation>Wie die Abschmelzleistung berechnet wird und wie viele Zoll Draht ein Pfund ergeben.</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Wire Type</source>
        <translation>&amp;Drahtart</translation>
    </message>
    <message>
        <source>&amp;Solid Wire</source>
        <translation>&amp;Massivdraht</translation>
    </message>
    <message>
        <source>&amp;Flux Core</source>
        <translation>&amp;Fülldraht</translation>
    </message>
    <message>
        <source>&amp;Deposition Rate</source>
        <translation>&amp;Abschmelzleistung</translation>
    </message>
    <message>
        <source>Settings &amp;Chart</source>
        <translation>Einstell&amp;tabelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
    <message>
        <source>Not used with flux-cored wire</source>
        <translation>Bei Fülldraht nicht verwendet</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation>Werkstoffdicke</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation variants="yes">
            <lengthvariant>Schutzgas</lengthvariant>
            <lengthvariant>Gas</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation variants="yes">
            <lengthvariant>Drahtdurchmesser</lengthvariant>
            <lengthvariant>Draht-Ø</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Spannung (KLB)</lengthvariant>
            <lengthvariant>Volt (KLB)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Amps (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Strom (KLB)</lengthvariant>
            <lengthvariant>Strom KLB</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Drahtvorschub (I /M KLB)</lengthvariant>
            <lengthvariant>Drahtv. (I /M KLB)</lengthvariant>
            <lengthvariant>DV (I /M KLB)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation variants="yes">
            <lengthvariant>Schweißgeschwindigkeit</lengthvariant>
            <lengthvariant>Schweißgeschw.</lengthvariant>
            <lengthvariant>Schw.-Geschw.</lengthvariant>
            <lengthvariant>Geschw.</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (Spray)</source>
        <translation variants="yes">
            <lengthvariant>Spannung (SLB)</lengthvariant>
            <lengthvariant>Volt (SLB)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Amps (Spray)</source>
        <translation variants="yes">
            <lengthvariant>Strom (SLB)</lengthvariant>
            <lengthvariant>Strom SLB</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Drahtvorschub (I /M SLB)</lengthvariant>
            <lengthvariant>Drahtv. (I /M SLB)</lengthvariant>
            <lengthvariant>DV (I /M SLB)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate -</source>
        <translation variants="yes">
            <lengthvariant>Abschmelzleistung -</lengthvariant>
            <lengthvariant>Abschmelzl. -</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>All settings are appoximate. See the about form under the Help pull-down menu.</source>
        <translation>Alle Einstellungen sind Näherungswerte. Siehe „Über Quorvane“ im Menü „Hilfe“.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Travel speed unit</source>
        <translation>Einheit der Schweißgeschwindigkeit</translation>
    </message>
    <message>
        <source>Copy Settings</source>
        <translation>Einstellungen kopieren</translation>
    </message>
    <message>
        <source>Speak Settings</source>
        <translation>Einstellungen vorlesen</translation>
    </message>
    <message>
        <source>Settings copied</source>
        <translation>Einstellungen kopiert</translation>
    </message>
    <message>
        <source>No screen reader is running.</source>
        <translation>Es läuft kein Screenreader.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Metric Units</source>
        <translation>&amp;Metrische Einheiten</translation>
    </message>
    <message>
        <source>W. F. S. (M /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Drahtvorschub (M /M KLB)</lengthvariant>
            <lengthvariant>Drahtv. (M /M KLB)</lengthvariant>
            <lengthvariant>DV (M /M KLB)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (M /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Drahtvorschub (M /M SLB)</lengthvariant>
            <lengthvariant>Drahtv. (M /M SLB)</lengthvariant>
            <lengthvariant>DV (M /M SLB)</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::InchesPerPoundView</name>
    <message>
        <source>Wire per pound by material and diameter</source>
        <translation>Drahtlänge pro Pfund nach Werkstoff und Durchmesser</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::MessageLine</name>
    <message>
        <source>Flux-cored wire</source>
        <translation>Fülldraht</translation>
    </message>
    <message>
        <source>Solid wire</source>
        <translation>Massivdraht</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::ResultsGroup</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SecondaryWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SettingsChartWindow</name>
    <message>
        <source>%1, current choice</source>
        <translation>%1, aktuelle Auswahl</translation>
    </message>
    <message>
        <source>Settings Chart</source>
        <translation>Einstelltabelle</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>Schutz&amp;gas:</translation>
    </message>
    <message>
        <source>Gas of the chart</source>
        <translation>Schutzgas der Tabelle</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The material &quot;%1&quot; selects no section: there is no chart for it.</source>
        <translation>Der Werkstoff „%1“ gehört zu keinem Bereich: Dafür gibt es keine Tabelle.</translation>
    </message>
    <message>
        <source>These settings take any gas.</source>
        <translation>Diese Einstellungen gelten für jedes Gas.</translation>
    </message>
    <message>
        <source>The gas of the main window is none of this section&apos;s: the chart shows the gas chosen here.</source>
        <translation>Das Gas des Hauptfensters gehört nicht zu diesem Bereich: Die Tabelle zeigt das hier gewählte Gas.</translation>
    </message>
    <message>
        <source>The gas of the main window.</source>
        <translation>Das Gas des Hauptfensters.</translation>
    </message>
    <message>
        <source>No chart for this material</source>
        <translation>Keine Tabelle für diesen Werkstoff</translation>
    </message>
    <message>
        <source>Thickness %1</source>
        <translation>Dicke %1</translation>
    </message>
    <message>
        <source>Electrode %1</source>
        <translation>Draht %1</translation>
    </message>
    <message>
        <source>Settings chart, %1: thickness by electrode</source>
        <translation>Einstelltabelle, %1: Dicke nach Drahtdurchmesser</translation>
    </message>
    <message>
        <source>Every thickness by every electrode; Return on a cell puts it in the main window.</source>
        <translation>Jede Dicke mit jedem Drahtdurchmesser; die Eingabetaste auf einer Zelle übernimmt sie ins Hauptfenster.</translation>
    </message>
</context>
</TS>
