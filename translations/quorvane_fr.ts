<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcement</name>
    <message>
        <source>No settings for this choice</source>
        <translation>Aucun réglage pour ce choix</translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation>non recommandé</translation>
    </message>
    <message>
        <source>inches per minute</source>
        <translation>pouces par minute</translation>
    </message>
    <message>
        <source>centimetres per minute</source>
        <translation>centimètres par minute</translation>
    </message>
    <message>
        <source>millimetres per second</source>
        <translation>millimètres par seconde</translation>
    </message>
    <message>
        <source>{low} to {high}</source>
        <translation>{low} à {high}</translation>
    </message>
    <message>
        <source>{value} {unit}</source>
        <translation>{value} {unit}</translation>
    </message>
    <message>
        <source>{rate} pounds per hour</source>
        <translation>{rate} livres par heure</translation>
    </message>
    <message>
        <source>short circuit</source>
        <translation>court-circuit</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>pulvérisation axiale</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Court-circuit</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Pulvérisation axiale</translation>
    </message>
    <message>
        <source>Travel speed, not given</source>
        <translation>Vitesse de soudage, non indiquée</translation>
    </message>
    <message>
        <source>Travel speed, {value}</source>
        <translation>Vitesse de soudage, {value}</translation>
    </message>
    <message>
        <source>Volts, {transfer}, {value}</source>
        <translation>Tension en volts, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Amps, {transfer}, {value}</source>
        <translation>Intensité en ampères, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Wire feed, {transfer}, {value}</source>
        <translation>Vitesse de fil, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Deposition rate, {transfer}, {value}</source>
        <translation>Taux de dépôt, {transfer}, {value}</translation>
    </message>
    <message>
        <source>No travel speed.</source>
        <translation>Aucune vitesse de soudage.</translation>
    </message>
    <message>
        <source>Travel speed {speed} {unit}.</source>
        <translation>Vitesse de soudage&#xa0;: {speed} {unit}.</translation>
    </message>
    <message>
        <source>{said} {next}</source>
        <translation>{said} {next}</translation>
    </message>
    <message>
        <source>{transfer}: not recommended.</source>
        <translation>{transfer}&#xa0;: non recommandé.</translation>
    </message>
    <message>
        <source>{transfer}: {volts}, {amps}, wire feed {wireFeed}.</source>
        <translation>{transfer}&#xa0;: {volts}, {amps}, vitesse de fil {wireFeed}.</translation>
    </message>
    <message>
        <source>volts not recommended</source>
        <translation>tension non recommandée</translation>
    </message>
    <message>
        <source>{value} volts</source>
        <translation>{value} volts</translation>
    </message>
    <message>
        <source>amps not recommended</source>
        <translation>intensité non recommandée</translation>
    </message>
    <message>
        <source>{value} amps</source>
        <translation>{value} ampères</translation>
    </message>
    <message>
        <source>{transfer} {rate}</source>
        <translation>{rate} en {transfer}</translation>
    </message>
    <message>
        <source>{results} Deposition rate: {rates}.</source>
        <translation>{results} Taux de dépôt&#xa0;: {rates}.</translation>
    </message>
    <message>
        <source>{rates}, {rate}</source>
        <translation>{rates} et {rate}</translation>
    </message>
    <message>
        <source>material</source>
        <translation>matériau</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gaz</translation>
    </message>
    <message>
        <source>electrode</source>
        <translation>diamètre du fil</translation>
    </message>
    <message>
        <source>{boxes} cleared</source>
        <translation>À préciser de nouveau&#xa0;: {boxes}</translation>
    </message>
    <message>
        <source>{said}. {next}</source>
        <translation>{said}. {next}</translation>
    </message>
    <message>
        <source>metres per minute</source>
        <translation>mètres par minute</translation>
    </message>
    <message>
        <source>{rate} kilograms per hour</source>
        <translation>{rate} kilogrammes par heure</translation>
    </message>
</context>
<context>
    <name>Box items</name>
    <message>
        <source>Please Specify</source>
        <translation>À préciser</translation>
    </message>
    <message>
        <source>1/2 up</source>
        <translation>1/2 et plus</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGON</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Inox</translation>
    </message>
</context>
<context>
    <name>File name</name>
    <message>
        <source>Flux</source>
        <translation>Fil fourré</translation>
    </message>
    <message>
        <source>Chart {choice}</source>
        <translation>Tableau {choice}</translation>
    </message>
    <message>
        <source>{box} not chosen</source>
        <translation>{box} à préciser</translation>
    </message>
</context>
<context>
    <name>InchesPerPoundSheet</name>
    <message>
        <source>Wire Diameter</source>
        <translation>Diamètre du fil</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Acier doux</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Inox</translation>
    </message>
    <message>
        <source>(3xx Series)</source>
        <translation>(série 3xx)</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Sillicon</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>au silicium</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>%1 inches per pound</source>
        <translation>%1 pouces par livre</translation>
    </message>
    <message>
        <source>%1 metres per kilogram</source>
        <translation>%1 mètres par kilogramme</translation>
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
        <translation>{list} et {item}</translation>
    </message>
    <message>
        <source>{list} or {item}</source>
        <translation>{list} ou {item}</translation>
    </message>
    <message>
        <source>&quot;{text}&quot;</source>
        <translation>«&#xa0;{text}&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Material in a sentence</name>
    <message>
        <source>steel</source>
        <translation>acier</translation>
    </message>
    <message>
        <source>stainless</source>
        <translation>inox</translation>
    </message>
    <message>
        <source>aluminum</source>
        <translation>aluminium</translation>
    </message>
</context>
<context>
    <name>Metric</name>
    <message>
        <source>{size} and up</source>
        <translation>{size} et plus</translation>
    </message>
    <message>
        <source>{size} up</source>
        <translation>{size} et plus</translation>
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
        <translation>{typed} : réglages pour {item}</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest are {below} and {above}.</source>
        <translation>{typed} : aucune épaisseur de la liste ne correspond à cette taille. Les plus proches sont {below} et {above}.</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest is {item}.</source>
        <translation>{typed} : aucune épaisseur de la liste ne correspond à cette taille. La plus proche est {item}.</translation>
    </message>
</context>
<context>
    <name>Polarity</name>
    <message>
        <source>Polarity: {polarity}</source>
        <translation>Polarité&#xa0;: {polarity}</translation>
    </message>
    <message>
        <source>{polarity}. Or: {other}</source>
        <translation>{polarity}. Ou&#xa0;: {other}</translation>
    </message>
    <message>
        <source>Polarity: {polarity}.</source>
        <translation>Polarité&#xa0;: {polarity}.</translation>
    </message>
    <message>
        <source>DCEP (electrode positive)</source>
        <translation>courant continu, électrode au positif (DC+)</translation>
    </message>
    <message>
        <source>DCEN (electrode negative) for most self-shielded wire; check the wire&apos;s label</source>
        <translation>courant continu, électrode au négatif (DC-) pour la plupart des fils autoprotégés&#xa0;; vérifiez l&apos;étiquette du fil</translation>
    </message>
    <message>
        <source>DCEP (electrode positive) for most gas-shielded wire; check the wire&apos;s label</source>
        <translation>courant continu, électrode au positif (DC+) pour la plupart des fils sous gaz de protection&#xa0;; vérifiez l&apos;étiquette du fil</translation>
    </message>
</context>
<context>
    <name>Printed page</name>
    <message>
        <source>{program}, settings</source>
        <translation>{program}, réglages</translation>
    </message>
    <message>
        <source>{program}, settings chart</source>
        <translation>{program}, tableau des réglages</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Note: these settings are a starting point. Try them on scrap of the same metal and adjust them to the machine and the work.</source>
        <translation>Remarque&#xa0;: ces réglages sont un point de départ. Essayez-les sur une chute du même métal et ajustez-les selon le poste et la pièce.</translation>
    </message>
    <message>
        <source>The choice on screen has no recommendation.</source>
        <translation>Aucune recommandation pour le choix affiché.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Ouvrage</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Soudeur</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Poste de soudage</translation>
    </message>
    <message>
        <source>Wire classification</source>
        <translation>Désignation du fil</translation>
    </message>
    <message>
        <source>Gas flow</source>
        <translation>Débit de gaz</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Date checked</source>
        <translation>Vérifié le</translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation>Page {page} sur {pages}</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation>la page n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>la page n&apos;a pas pu être terminée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>L&apos;imprimante a refusé le travail d&apos;impression.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>L&apos;imprimante %1 a refusé le travail d&apos;impression.</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the document, which has pages 1 to %1.</source>
        <translation>Aucune des pages choisies n’est dans le document, qui a les pages 1 à %1.</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Material Type</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation>Diamètre du fil</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list.</source>
        <translation>{box}&#xa0;: {text} n&apos;est pas dans la liste.</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list. Did you mean {suggestions}?</source>
        <translation>{box}&#xa0;: {text} n&apos;est pas dans la liste. Vouliez-vous dire {suggestions}&#xa0;?</translation>
    </message>
    <message>
        <source>Choose the material type.</source>
        <translation>Choisissez le matériau.</translation>
    </message>
    <message>
        <source>Choose the material thickness.</source>
        <translation>Choisissez l&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Choose the gas type.</source>
        <translation>Choisissez le gaz.</translation>
    </message>
    <message>
        <source>Choose the electrode size.</source>
        <translation>Choisissez le diamètre du fil.</translation>
    </message>
    <message>
        <source>No settings for {thickness} with {electrode} flux-cored wire, gas {gas}.</source>
        <translation>Aucun réglage pour l&apos;épaisseur {thickness} avec fil fourré {electrode}, gaz {gas}.</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire, gas {gas}.</source>
        <translation>Aucun réglage pour {material} {thickness} avec fil {electrode}, gaz {gas}.</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire.</source>
        <translation>Aucun réglage pour {material} {thickness} avec fil {electrode}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness and gas have settings for {others}.</source>
        <translation>{sentence} Réglages disponibles pour cette épaisseur et ce gaz&#xa0;: {others}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness has settings for {others}.</source>
        <translation>{sentence} Réglages disponibles pour cette épaisseur&#xa0;: {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire and gas have settings for {others}.</source>
        <translation>{sentence} Réglages disponibles pour ce fil et ce gaz&#xa0;: {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire has settings for {others}.</source>
        <translation>{sentence} Réglages disponibles pour ce fil&#xa0;: {others}.</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>solid wire on aluminum</source>
        <translation>fil plein sur aluminium</translation>
    </message>
    <message>
        <source>flux-cored wire</source>
        <translation>fil fourré</translation>
    </message>
    <message>
        <source>solid wire on stainless</source>
        <translation>fil plein sur inox</translation>
    </message>
    <message>
        <source>solid wire on steel</source>
        <translation>fil plein sur acier</translation>
    </message>
</context>
<context>
    <name>Settings card</name>
    <message>
        <source>Solid Wire</source>
        <translation>Fil plein</translation>
    </message>
    <message>
        <source>Flux Core</source>
        <translation>Fil fourré</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Court-circuit</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Pulvérisation axiale</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Tension (V)</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Intensité (A)</translation>
    </message>
    <message>
        <source>W.F.S. (in/min)</source>
        <translation>Vit. fil (in/min)</translation>
    </message>
    <message>
        <source>W.F.S. (m/min)</source>
        <translation>Vit. fil (m/min)</translation>
    </message>
    <message>
        <source>Deposition (lbs/hr)</source>
        <translation>Taux de dépôt (lbs/hr)</translation>
    </message>
    <message>
        <source>Deposition (kg/h)</source>
        <translation>Taux de dépôt (kg/h)</translation>
    </message>
    <message>
        <source>Travel speed ({unit})</source>
        <translation>Vitesse de soudage ({unit})</translation>
    </message>
</context>
<context>
    <name>Settings chart</name>
    <message>
        <source>Each line: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Chaque ligne&#xa0;: tension / vitesse de fil (in/min), en court-circuit (C-C) et en pulvérisation axiale (Pulv.). L&apos;intensité et la vitesse de soudage figurent dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>{section}, any gas</source>
        <translation>{section}, tout gaz</translation>
    </message>
    <message>
        <source>{section}, gas {gas}</source>
        <translation>{section}, gaz {gas}</translation>
    </message>
    <message>
        <source>S.C. {volts} / {wireFeed}</source>
        <translation>C-C {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>Spray {volts} / {wireFeed}</source>
        <translation>Pulv. {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>no recommendation</source>
        <translation>aucune recommandation</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>court-circuit, {volts} volts, vitesse de fil {wireFeed} pouces par minute</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>pulvérisation axiale, {volts} volts, vitesse de fil {wireFeed} pouces par minute</translation>
    </message>
    <message>
        <source>{said}; {next}</source>
        <translation>{said}&#xa0;; {next}</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Chaque case&#xa0;: tension / vitesse de fil (in/min), en court-circuit (C-C) et en pulvérisation axiale (Pulv.). L&apos;intensité, la vitesse de soudage et les taux de dépôt figurent sur la fiche de réglages que Quorvane imprime pour un choix (Fichier, Imprimer).</translation>
    </message>
    <message>
        <source>Each line: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Chaque ligne : tension / vitesse de fil (m/min), en court-circuit (C-C) et en pulvérisation axiale (Pulv.). L&apos;intensité et la vitesse de soudage figurent dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Chaque case : tension / vitesse de fil (m/min), en court-circuit (C-C) et en pulvérisation axiale (Pulv.). L&apos;intensité, la vitesse de soudage et les taux de dépôt figurent sur la fiche de réglages que Quorvane imprime pour un choix (Fichier, Imprimer).</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>court-circuit, {volts} volts, vitesse de fil {wireFeed} mètres par minute</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>pulvérisation axiale, {volts} volts, vitesse de fil {wireFeed} mètres par minute</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::AboutWindow</name>
    <message>
        <source>Quorvane Version %1</source>
        <translation>Quorvane version %1</translation>
    </message>
    <message>
        <source>All settings are approximate. This calculator is designed to give a starting point only. Depending on joint type and part fit-up, welds will have to be adjusted.</source>
        <translation>Tous les réglages sont approximatifs. Ce calculateur ne donne qu&apos;un point de départ. Selon le type d&apos;assemblage et l&apos;accostage des pièces, il faudra ajuster les réglages.</translation>
    </message>
    <message>
        <source>Windows with &quot;n/a&quot; are not a recommended condition, but this does not mean it can not be used.</source>
        <translation>Les cases «&#xa0;n/a&#xa0;» signalent un réglage non recommandé, ce qui ne veut pas dire qu&apos;il est inutilisable.</translation>
    </message>
    <message>
        <source>All calculation are based on 5/8&quot; (15mm) stick out.</source>
        <translation>Tous les calculs sont basés sur une longueur libre du fil de 5/8&quot; (15mm).</translation>
    </message>
    <message>
        <source>If you have any questions or comments or find an error. Please contact me at the e-mail address below.</source>
        <translation>Pour toute question ou remarque, ou pour signaler une erreur, écrivez-moi à l&apos;adresse e-mail ci-dessous.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::DepositionRateWindow</name>
    <message>
        <source>The deposition rate describes how much usable weld metal will be deposited in one hour of actual Arc-On time. Because the MIG process is very efficient, only a very small amount is lost as spatter. The deposition rate for any wire is calculated by the equation:</source>
        <translation>Le taux de dépôt indique la quantité de métal fondu utile déposée en une heure de temps d&apos;arc réel. Le procédé MIG ayant un très bon rendement, seule une très faible part est perdue en projections. Le taux de dépôt de tout fil se calcule par l&apos;équation&#xa0;:</translation>
    </message>
    <message>
        <source>Wire Feed Speed (IPM) *60 min./hr.</source>
        <translation>Vitesse de dévidage du fil (in/min) *60 min/h</translation>
    </message>
    <message>
        <source>Deposition Rate (lbs/hr)=</source>
        <translation>Taux de dépôt (lbs/hr)=</translation>
    </message>
    <message>
        <source>Inches of wire per pound</source>
        <translation>Pouces de fil par livre</translation>
    </message>
    <message>
        <source>Deposition Rate</source>
        <translation>Taux de dépôt</translation>
    </message>
    <message>
        <source>How the deposition rate is worked out, and how many inches of wire make a pound.</source>
        <translation>Comment le taux de dépôt est calculé, et combien de pouces de fil font une livre.</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Wire Type</source>
        <translation>Type de &amp;fil</translation>
    </message>
    <message>
        <source>&amp;Solid Wire</source>
        <translation>Fil &amp;plein</translation>
    </message>
    <message>
        <source>&amp;Flux Core</source>
        <translation>Fil &amp;fourré</translation>
    </message>
    <message>
        <source>&amp;Deposition Rate</source>
        <translation>Taux de &amp;dépôt</translation>
    </message>
    <message>
        <source>Settings &amp;Chart</source>
        <translation>&amp;Tableau des réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Not used with flux-cored wire</source>
        <translation>Sans objet avec le fil fourré</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation variants="yes">
            <lengthvariant>Type de matériau</lengthvariant>
            <lengthvariant>Matériau</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation variants="yes">
            <lengthvariant>Épaisseur du matériau</lengthvariant>
            <lengthvariant>Épaisseur</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation variants="yes">
            <lengthvariant>Type de gaz</lengthvariant>
            <lengthvariant>Gaz</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation>Diamètre du fil</translation>
    </message>
    <message>
        <source>Volts (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Tension (court-circuit)</lengthvariant>
            <lengthvariant>Tension (C-C)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Amps (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Intensité (court-circuit)</lengthvariant>
            <lengthvariant>Courant (C-C)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Vitesse de dévidage du fil (I /M, court-circuit)</lengthvariant>
            <lengthvariant>Vitesse fil (I /M C-C)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation variants="yes">
            <lengthvariant>Vitesse de soudage</lengthvariant>
            <lengthvariant>Vit. soudage</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (Spray)</source>
        <translation variants="yes">
            <lengthvariant>Tension (pulvérisation axiale)</lengthvariant>
            <lengthvariant>Tension (pulv.)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Amps (Spray)</source>
        <translation variants="yes">
            <lengthvariant>Intensité (pulvérisation axiale)</lengthvariant>
            <lengthvariant>Courant (pulv.)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Vitesse de dévidage du fil (I /M, pulvérisation axiale)</lengthvariant>
            <lengthvariant>Vitesse fil (I /M pulv.)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate -</source>
        <translation>Taux de dépôt -</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>All settings are appoximate. See the about form under the Help pull-down menu.</source>
        <translation>Tous les réglages sont approximatifs. Voir la fenêtre À propos dans le menu Aide.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Travel speed unit</source>
        <translation>Unité de vitesse de soudage</translation>
    </message>
    <message>
        <source>Copy Settings</source>
        <translation>Copier les réglages</translation>
    </message>
    <message>
        <source>Speak Settings</source>
        <translation>Lire les réglages à voix haute</translation>
    </message>
    <message>
        <source>Settings copied</source>
        <translation>Réglages copiés</translation>
    </message>
    <message>
        <source>No screen reader is running.</source>
        <translation>Aucun lecteur d&apos;écran n&apos;est lancé.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;arrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>&amp;Metric Units</source>
        <translation>Unités &amp;métriques</translation>
    </message>
    <message>
        <source>W. F. S. (M /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Vitesse de dévidage du fil (M /M, court-circuit)</lengthvariant>
            <lengthvariant>Vitesse fil (M /M C-C)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (M /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Vitesse de dévidage du fil (M /M, pulvérisation axiale)</lengthvariant>
            <lengthvariant>Vitesse fil (M /M pulv.)</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::InchesPerPoundView</name>
    <message>
        <source>Wire per pound by material and diameter</source>
        <translation>Fil par livre selon le matériau et le diamètre</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::MessageLine</name>
    <message>
        <source>Flux-cored wire</source>
        <translation>Fil fourré</translation>
    </message>
    <message>
        <source>Solid wire</source>
        <translation>Fil plein</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::ResultsGroup</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SecondaryWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SettingsChartWindow</name>
    <message>
        <source>%1, current choice</source>
        <translation>%1, choix actuel</translation>
    </message>
    <message>
        <source>Settings Chart</source>
        <translation>Tableau des réglages</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gaz&#xa0;:</translation>
    </message>
    <message>
        <source>Gas of the chart</source>
        <translation>Gaz du tableau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The material &quot;%1&quot; selects no section: there is no chart for it.</source>
        <translation>Le matériau «&#xa0;%1&#xa0;» ne correspond à aucune section&#xa0;: il n&apos;a pas de tableau.</translation>
    </message>
    <message>
        <source>These settings take any gas.</source>
        <translation>Ces réglages valent pour tout gaz.</translation>
    </message>
    <message>
        <source>The gas of the main window is none of this section&apos;s: the chart shows the gas chosen here.</source>
        <translation>Le gaz de la fenêtre principale n&apos;est pas l&apos;un de ceux de cette section&#xa0;: le tableau montre le gaz choisi ici.</translation>
    </message>
    <message>
        <source>The gas of the main window.</source>
        <translation>Le gaz de la fenêtre principale.</translation>
    </message>
    <message>
        <source>No chart for this material</source>
        <translation>Aucun tableau pour ce matériau</translation>
    </message>
    <message>
        <source>Thickness %1</source>
        <translation>Épaisseur %1</translation>
    </message>
    <message>
        <source>Electrode %1</source>
        <translation>Diamètre du fil %1</translation>
    </message>
    <message>
        <source>Settings chart, %1: thickness by electrode</source>
        <translation>Tableau des réglages, %1&#xa0;: épaisseur par diamètre du fil</translation>
    </message>
    <message>
        <source>Every thickness by every electrode; Return on a cell puts it in the main window.</source>
        <translation>Chaque épaisseur pour chaque diamètre du fil&#xa0;; Entrée sur une case la reporte dans la fenêtre principale.</translation>
    </message>
</context>
</TS>
