<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcement</name>
    <message>
        <source>No settings for this choice</source>
        <translation>No hay parámetros para esta selección</translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation>no recomendado</translation>
    </message>
    <message>
        <source>inches per minute</source>
        <translation>pulgadas por minuto</translation>
    </message>
    <message>
        <source>centimetres per minute</source>
        <translation>centímetros por minuto</translation>
    </message>
    <message>
        <source>millimetres per second</source>
        <translation>milímetros por segundo</translation>
    </message>
    <message>
        <source>{low} to {high}</source>
        <translation>de {low} a {high}</translation>
    </message>
    <message>
        <source>{value} {unit}</source>
        <translation>{value} {unit}</translation>
    </message>
    <message>
        <source>{rate} pounds per hour</source>
        <translation>{rate} libras por hora</translation>
    </message>
    <message>
        <source>short circuit</source>
        <translation>cortocircuito</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>spray</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Cortocircuito</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Travel speed, not given</source>
        <translation>Velocidad de avance, sin dato</translation>
    </message>
    <message>
        <source>Travel speed, {value}</source>
        <translation>Velocidad de avance, {value}</translation>
    </message>
    <message>
        <source>Volts, {transfer}, {value}</source>
        <translation>Voltios, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Amps, {transfer}, {value}</source>
        <translation>Amperios, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Wire feed, {transfer}, {value}</source>
        <translation>Velocidad del alambre, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Deposition rate, {transfer}, {value}</source>
        <translation>Tasa de deposición, {transfer}, {value}</translation>
    </message>
    <message>
        <source>No travel speed.</source>
        <translation>Sin velocidad de avance.</translation>
    </message>
    <message>
        <source>Travel speed {speed} {unit}.</source>
        <translation>Velocidad de avance: {speed} {unit}.</translation>
    </message>
    <message>
        <source>{said} {next}</source>
        <translation>{said} {next}</translation>
    </message>
    <message>
        <source>{transfer}: not recommended.</source>
        <translation>{transfer}: no recomendado.</translation>
    </message>
    <message>
        <source>{transfer}: {volts}, {amps}, wire feed {wireFeed}.</source>
        <translation>{transfer}: {volts}, {amps}, velocidad del alambre {wireFeed}.</translation>
    </message>
    <message>
        <source>volts not recommended</source>
        <translation>voltaje no recomendado</translation>
    </message>
    <message>
        <source>{value} volts</source>
        <translation>{value} voltios</translation>
    </message>
    <message>
        <source>amps not recommended</source>
        <translation>amperaje no recomendado</translation>
    </message>
    <message>
        <source>{value} amps</source>
        <translation>{value} amperios</translation>
    </message>
    <message>
        <source>{transfer} {rate}</source>
        <translation>{transfer} {rate}</translation>
    </message>
    <message>
        <source>{results} Deposition rate: {rates}.</source>
        <translation>{results} Tasa de deposición: {rates}.</translation>
    </message>
    <message>
        <source>{rates}, {rate}</source>
        <translation>{rates} y {rate}</translation>
    </message>
    <message>
        <source>material</source>
        <translation>material</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>espesor</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>electrode</source>
        <translation>alambre</translation>
    </message>
    <message>
        <source>{boxes} cleared</source>
        <translation>Se borró la elección de {boxes}</translation>
    </message>
    <message>
        <source>{said}. {next}</source>
        <translation>{said}. {next}</translation>
    </message>
    <message>
        <source>metres per minute</source>
        <translation>metros por minuto</translation>
    </message>
    <message>
        <source>{rate} kilograms per hour</source>
        <translation>{rate} kilogramos por hora</translation>
    </message>
</context>
<context>
    <name>Box items</name>
    <message>
        <source>Please Specify</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>1/2 up</source>
        <translation>1/2 o más</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGÓN</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminio</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Acero inoxidable</translation>
    </message>
</context>
<context>
    <name>File name</name>
    <message>
        <source>Flux</source>
        <translation>Tubular</translation>
    </message>
    <message>
        <source>Chart {choice}</source>
        <translation>Tabla {choice}</translation>
    </message>
    <message>
        <source>{box} not chosen</source>
        <translation>{box} sin elegir</translation>
    </message>
</context>
<context>
    <name>InchesPerPoundSheet</name>
    <message>
        <source>Wire Diameter</source>
        <translation>Diámetro del alambre</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Acero dulce</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Inoxidable</translation>
    </message>
    <message>
        <source>(3xx Series)</source>
        <translation>(serie 3xx)</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminio</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Sillicon</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>al silicio</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>sin dato</translation>
    </message>
    <message>
        <source>%1 inches per pound</source>
        <translation>%1 pulgadas por libra</translation>
    </message>
    <message>
        <source>%1 metres per kilogram</source>
        <translation>%1 metros por kilogramo</translation>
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
        <translation>{list} y {item}</translation>
    </message>
    <message>
        <source>{list} or {item}</source>
        <translation>{list} o {item}</translation>
    </message>
    <message>
        <source>&quot;{text}&quot;</source>
        <translation>&quot;{text}&quot;</translation>
    </message>
</context>
<context>
    <name>Material in a sentence</name>
    <message>
        <source>steel</source>
        <translation>acero</translation>
    </message>
    <message>
        <source>stainless</source>
        <translation>acero inoxidable</translation>
    </message>
    <message>
        <source>aluminum</source>
        <translation>aluminio</translation>
    </message>
</context>
<context>
    <name>Metric</name>
    <message>
        <source>{size} and up</source>
        <translation>{size} o más</translation>
    </message>
    <message>
        <source>{size} up</source>
        <translation>{size} o más</translation>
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
        <translation>{typed}: parámetros para {item}</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest are {below} and {above}.</source>
        <translation>{typed}: ningún espesor de la lista corresponde a esta medida. Los más cercanos son {below} y {above}.</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest is {item}.</source>
        <translation>{typed}: ningún espesor de la lista corresponde a esta medida. El más cercano es {item}.</translation>
    </message>
</context>
<context>
    <name>Polarity</name>
    <message>
        <source>Polarity: {polarity}</source>
        <translation>Polaridad: {polarity}</translation>
    </message>
    <message>
        <source>{polarity}. Or: {other}</source>
        <translation>{polarity}. O bien: {other}</translation>
    </message>
    <message>
        <source>Polarity: {polarity}.</source>
        <translation>Polaridad: {polarity}.</translation>
    </message>
    <message>
        <source>DCEP (electrode positive)</source>
        <translation>CCEP (electrodo positivo)</translation>
    </message>
    <message>
        <source>DCEN (electrode negative) for most self-shielded wire; check the wire&apos;s label</source>
        <translation>CCEN (electrodo negativo) para la mayoría de los alambres autoprotegidos; consulte la etiqueta del alambre</translation>
    </message>
    <message>
        <source>DCEP (electrode positive) for most gas-shielded wire; check the wire&apos;s label</source>
        <translation>CCEP (electrodo positivo) para la mayoría de los alambres con protección gaseosa; consulte la etiqueta del alambre</translation>
    </message>
</context>
<context>
    <name>Printed page</name>
    <message>
        <source>{program}, settings</source>
        <translation>{program}, parámetros</translation>
    </message>
    <message>
        <source>{program}, settings chart</source>
        <translation>{program}, tabla de parámetros</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Note: these settings are a starting point. Try them on scrap of the same metal and adjust them to the machine and the work.</source>
        <translation>Nota: estos parámetros son un punto de partida. Pruébelos en un trozo sobrante del mismo metal y ajústelos a la máquina y al trabajo.</translation>
    </message>
    <message>
        <source>The choice on screen has no recommendation.</source>
        <translation>La selección en pantalla no tiene recomendación.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>Soldador</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Wire classification</source>
        <translation>Clasificación del alambre</translation>
    </message>
    <message>
        <source>Gas flow</source>
        <translation>Caudal de gas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Date checked</source>
        <translation>Fecha de verificación</translation>
    </message>
    <message>
        <source>Page {page} of {pages}</source>
        <translation>Página {page} de {pages}</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation>no se pudo empezar la página</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>no se pudo terminar la página</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>La impresora no aceptó el trabajo.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>La impresora %1 no aceptó el trabajo.</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the document, which has pages 1 to %1.</source>
        <translation>Ninguna de las páginas elegidas está en el documento, que tiene las páginas 1 a %1.</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation>Espesor del material</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Tipo de gas</translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation>Diámetro del alambre</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list.</source>
        <translation>{box}: {text} no está en la lista.</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list. Did you mean {suggestions}?</source>
        <translation>{box}: {text} no está en la lista. ¿Quiso decir {suggestions}?</translation>
    </message>
    <message>
        <source>Choose the material type.</source>
        <translation>Seleccione el tipo de material.</translation>
    </message>
    <message>
        <source>Choose the material thickness.</source>
        <translation>Seleccione el espesor del material.</translation>
    </message>
    <message>
        <source>Choose the gas type.</source>
        <translation>Seleccione el tipo de gas.</translation>
    </message>
    <message>
        <source>Choose the electrode size.</source>
        <translation>Seleccione el diámetro del alambre.</translation>
    </message>
    <message>
        <source>No settings for {thickness} with {electrode} flux-cored wire, gas {gas}.</source>
        <translation>No hay parámetros para un espesor de {thickness} con alambre tubular de {electrode} (gas: {gas}).</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire, gas {gas}.</source>
        <translation>No hay parámetros para {material} de {thickness} con alambre de {electrode} (gas: {gas}).</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire.</source>
        <translation>No hay parámetros para {material} de {thickness} con alambre de {electrode}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness and gas have settings for {others}.</source>
        <translation>{sentence} Este espesor y este gas tienen parámetros para {others}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness has settings for {others}.</source>
        <translation>{sentence} Este espesor tiene parámetros para {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire and gas have settings for {others}.</source>
        <translation>{sentence} Este alambre y este gas tienen parámetros para {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire has settings for {others}.</source>
        <translation>{sentence} Este alambre tiene parámetros para {others}.</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>solid wire on aluminum</source>
        <translation>alambre sólido para aluminio</translation>
    </message>
    <message>
        <source>flux-cored wire</source>
        <translation>alambre tubular</translation>
    </message>
    <message>
        <source>solid wire on stainless</source>
        <translation>alambre sólido para acero inoxidable</translation>
    </message>
    <message>
        <source>solid wire on steel</source>
        <translation>alambre sólido para acero</translation>
    </message>
</context>
<context>
    <name>Settings card</name>
    <message>
        <source>Solid Wire</source>
        <translation>Alambre sólido</translation>
    </message>
    <message>
        <source>Flux Core</source>
        <translation>Alambre tubular</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Cortocircuito</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Voltios</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Amperios</translation>
    </message>
    <message>
        <source>W.F.S. (in/min)</source>
        <translation>Vel. alambre (in/min)</translation>
    </message>
    <message>
        <source>W.F.S. (m/min)</source>
        <translation>Vel. alambre (m/min)</translation>
    </message>
    <message>
        <source>Deposition (lbs/hr)</source>
        <translation>Deposición (lbs/hr)</translation>
    </message>
    <message>
        <source>Deposition (kg/h)</source>
        <translation>Deposición (kg/h)</translation>
    </message>
    <message>
        <source>Travel speed ({unit})</source>
        <translation>Velocidad de avance ({unit})</translation>
    </message>
</context>
<context>
    <name>Settings chart</name>
    <message>
        <source>Each line: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Cada línea: voltios / velocidad del alambre (in/min), en cortocircuito (Corto) y en spray. Los amperios y la velocidad de avance están en la ventana principal.</translation>
    </message>
    <message>
        <source>{section}, any gas</source>
        <translation>{section}, cualquier gas</translation>
    </message>
    <message>
        <source>{section}, gas {gas}</source>
        <translation>{section}, gas {gas}</translation>
    </message>
    <message>
        <source>S.C. {volts} / {wireFeed}</source>
        <translation>Corto {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>Spray {volts} / {wireFeed}</source>
        <translation>Spray {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>no recommendation</source>
        <translation>sin recomendación</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>cortocircuito, {volts} voltios, velocidad del alambre {wireFeed} pulgadas por minuto</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>spray, {volts} voltios, velocidad del alambre {wireFeed} pulgadas por minuto</translation>
    </message>
    <message>
        <source>{said}; {next}</source>
        <translation>{said}; {next}</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Cada celda: voltios / velocidad del alambre (in/min), en cortocircuito (Corto) y en spray. Los amperios, la velocidad de avance y las tasas de deposición están en la hoja de parámetros que Quorvane imprime para una selección (Archivo, Imprimir).</translation>
    </message>
    <message>
        <source>Each line: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Cada línea: voltios / velocidad del alambre (m/min), en cortocircuito (Corto) y en spray. Los amperios y la velocidad de avance están en la ventana principal.</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Cada celda: voltios / velocidad del alambre (m/min), en cortocircuito (Corto) y en spray. Los amperios, la velocidad de avance y las tasas de deposición están en la hoja de parámetros que Quorvane imprime para una selección (Archivo, Imprimir).</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>cortocircuito, {volts} voltios, velocidad del alambre {wireFeed} metros por minuto</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>spray, {volts} voltios, velocidad del alambre {wireFeed} metros por minuto</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::AboutWindow</name>
    <message>
        <source>Quorvane Version %1</source>
        <translation>Quorvane versión %1</translation>
    </message>
    <message>
        <source>All settings are approximate. This calculator is designed to give a starting point only. Depending on joint type and part fit-up, welds will have to be adjusted.</source>
        <translation>Todos los parámetros son aproximados. Esta calculadora está pensada solo para dar un punto de partida. Según el tipo de unión y el ajuste de las piezas, habrá que corregir las soldaduras.</translation>
    </message>
    <message>
        <source>Windows with &quot;n/a&quot; are not a recommended condition, but this does not mean it can not be used.</source>
        <translation>Una casilla con &quot;n/a&quot; no es una condición recomendada, pero eso no significa que no se pueda usar.</translation>
    </message>
    <message>
        <source>All calculation are based on 5/8&quot; (15mm) stick out.</source>
        <translation>Todos los cálculos se basan en una extensión libre del alambre (stickout) de 5/8&quot; (15mm).</translation>
    </message>
    <message>
        <source>If you have any questions or comments or find an error. Please contact me at the e-mail address below.</source>
        <translation>Si tiene preguntas o comentarios, o si encuentra un error, escríbame a la dirección de correo de abajo.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::DepositionRateWindow</name>
    <message>
        <source>The deposition rate describes how much usable weld metal will be deposited in one hour of actual Arc-On time. Because the MIG process is very efficient, only a very small amount is lost as spatter. The deposition rate for any wire is calculated by the equation:</source>
        <translation>La tasa de deposición indica cuánto metal de soldadura útil se deposita en una hora de arco encendido. Como el proceso MIG es muy eficiente, muy poco se pierde en salpicaduras. La tasa de deposición de cualquier alambre se calcula con esta ecuación:</translation>
    </message>
    <message>
        <source>Wire Feed Speed (IPM) *60 min./hr.</source>
        <translation variants="yes">
            <lengthvariant>Velocidad de alimentación (in/min) *60 min/h</lengthvariant>
            <lengthvariant>Vel. del alambre (in/min) *60 min/h</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate (lbs/hr)=</source>
        <translation variants="yes">
            <lengthvariant>Tasa de deposición (lbs/hr)=</lengthvariant>
            <lengthvariant>Deposición (lbs/hr)=</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Inches of wire per pound</source>
        <translation variants="yes">
            <lengthvariant>Pulgadas de alambre por libra</lengthvariant>
            <lengthvariant>Pulgadas por libra</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate</source>
        <translation>Tasa de deposición</translation>
    </message>
    <message>
        <source>How the deposition rate is worked out, and how many inches of wire make a pound.</source>
        <translation>Cómo se calcula la tasa de deposición y cuántas pulgadas de alambre hay en una libra.</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Wire Type</source>
        <translation>Tipo de &amp;alambre</translation>
    </message>
    <message>
        <source>&amp;Solid Wire</source>
        <translation>Alambre &amp;sólido</translation>
    </message>
    <message>
        <source>&amp;Flux Core</source>
        <translation>Alambre &amp;tubular</translation>
    </message>
    <message>
        <source>&amp;Deposition Rate</source>
        <translation>Tasa de &amp;deposición</translation>
    </message>
    <message>
        <source>Settings &amp;Chart</source>
        <translation>Tabla de &amp;parámetros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Not used with flux-cored wire</source>
        <translation>No se usa con alambre tubular</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation>Espesor del material</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation variants="yes">
            <lengthvariant>Tipo de gas</lengthvariant>
            <lengthvariant>Gas</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation variants="yes">
            <lengthvariant>Diámetro del alambre</lengthvariant>
            <lengthvariant>Diámetro</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Voltios (cortocircuito)</lengthvariant>
            <lengthvariant>Voltios (corto)</lengthvariant>
            <lengthvariant>Volt. (corto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Amps (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Amperios (cortocircuito)</lengthvariant>
            <lengthvariant>Amp. (corto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Velocidad del alambre (I /M corto)</lengthvariant>
            <lengthvariant>Alambre (I /M corto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation variants="yes">
            <lengthvariant>Velocidad de avance</lengthvariant>
            <lengthvariant>Vel. de avance</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (Spray)</source>
        <translation>Voltios (spray)</translation>
    </message>
    <message>
        <source>Amps (Spray)</source>
        <translation variants="yes">
            <lengthvariant>Amperios (spray)</lengthvariant>
            <lengthvariant>Amp. (spray)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Velocidad del alambre (I /M spray)</lengthvariant>
            <lengthvariant>Alambre (I /M spray)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate -</source>
        <translation variants="yes">
            <lengthvariant>Tasa de deposición -</lengthvariant>
            <lengthvariant>Deposición -</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>All settings are appoximate. See the about form under the Help pull-down menu.</source>
        <translation>Todos los parámetros son aproximados. Consulte Acerca de en el menú desplegable Ayuda.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Travel speed unit</source>
        <translation>Unidad de velocidad de avance</translation>
    </message>
    <message>
        <source>Copy Settings</source>
        <translation>Copiar parámetros</translation>
    </message>
    <message>
        <source>Speak Settings</source>
        <translation>Leer parámetros en voz alta</translation>
    </message>
    <message>
        <source>Settings copied</source>
        <translation>Parámetros copiados</translation>
    </message>
    <message>
        <source>No screen reader is running.</source>
        <translation>No hay ningún lector de pantalla en marcha.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Metric Units</source>
        <translation>&amp;Unidades métricas</translation>
    </message>
    <message>
        <source>W. F. S. (M /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Velocidad del alambre (M /M corto)</lengthvariant>
            <lengthvariant>Alambre (M /M corto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (M /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Velocidad del alambre (M /M spray)</lengthvariant>
            <lengthvariant>Alambre (M /M spray)</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::InchesPerPoundView</name>
    <message>
        <source>Wire per pound by material and diameter</source>
        <translation>Alambre por libra según material y diámetro</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::MessageLine</name>
    <message>
        <source>Flux-cored wire</source>
        <translation>Alambre tubular</translation>
    </message>
    <message>
        <source>Solid wire</source>
        <translation>Alambre sólido</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::ResultsGroup</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SecondaryWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SettingsChartWindow</name>
    <message>
        <source>%1, current choice</source>
        <translation>%1, selección actual</translation>
    </message>
    <message>
        <source>Settings Chart</source>
        <translation>Tabla de parámetros</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gas:</translation>
    </message>
    <message>
        <source>Gas of the chart</source>
        <translation>Gas de la tabla</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The material &quot;%1&quot; selects no section: there is no chart for it.</source>
        <translation>El material &quot;%1&quot; no corresponde a ninguna sección: no tiene tabla.</translation>
    </message>
    <message>
        <source>These settings take any gas.</source>
        <translation>Estos parámetros valen para cualquier gas.</translation>
    </message>
    <message>
        <source>The gas of the main window is none of this section&apos;s: the chart shows the gas chosen here.</source>
        <translation>El gas de la ventana principal no es de esta sección: la tabla muestra el gas elegido aquí.</translation>
    </message>
    <message>
        <source>The gas of the main window.</source>
        <translation>El gas de la ventana principal.</translation>
    </message>
    <message>
        <source>No chart for this material</source>
        <translation>No hay tabla para este material</translation>
    </message>
    <message>
        <source>Thickness %1</source>
        <translation>Espesor %1</translation>
    </message>
    <message>
        <source>Electrode %1</source>
        <translation>Alambre %1</translation>
    </message>
    <message>
        <source>Settings chart, %1: thickness by electrode</source>
        <translation>Tabla de parámetros, %1: espesor por diámetro de alambre</translation>
    </message>
    <message>
        <source>Every thickness by every electrode; Return on a cell puts it in the main window.</source>
        <translation>Cada espesor con cada diámetro de alambre; Intro en una celda la lleva a la ventana principal.</translation>
    </message>
</context>
</TS>
