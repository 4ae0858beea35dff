<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Announcement</name>
    <message>
        <source>No settings for this choice</source>
        <translation>Sem parâmetros para esta seleção</translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation>não recomendado</translation>
    </message>
    <message>
        <source>inches per minute</source>
        <translation>polegadas por minuto</translation>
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
        <translation>{low} a {high}</translation>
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
        <translation>curto-circuito</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>spray</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Curto-circuito</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Travel speed, not given</source>
        <translation>Velocidade de soldagem, não informada</translation>
    </message>
    <message>
        <source>Travel speed, {value}</source>
        <translation>Velocidade de soldagem, {value}</translation>
    </message>
    <message>
        <source>Volts, {transfer}, {value}</source>
        <translation>Tensão, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Amps, {transfer}, {value}</source>
        <translation>Corrente, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Wire feed, {transfer}, {value}</source>
        <translation>Velocidade do arame, {transfer}, {value}</translation>
    </message>
    <message>
        <source>Deposition rate, {transfer}, {value}</source>
        <translation>Taxa de deposição, {transfer}, {value}</translation>
    </message>
    <message>
        <source>No travel speed.</source>
        <translation>Sem velocidade de soldagem.</translation>
    </message>
    <message>
        <source>Travel speed {speed} {unit}.</source>
        <translation>Velocidade de soldagem: {speed} {unit}.</translation>
    </message>
    <message>
        <source>{said} {next}</source>
        <translation>{said} {next}</translation>
    </message>
    <message>
        <source>{transfer}: not recommended.</source>
        <translation>{transfer}: não recomendado.</translation>
    </message>
    <message>
        <source>{transfer}: {volts}, {amps}, wire feed {wireFeed}.</source>
        <translation>{transfer}: {volts}, {amps}, velocidade do arame {wireFeed}.</translation>
    </message>
    <message>
        <source>volts not recommended</source>
        <translation>tensão não recomendada</translation>
    </message>
    <message>
        <source>{value} volts</source>
        <translation>{value} volts</translation>
    </message>
    <message>
        <source>amps not recommended</source>
        <translation>corrente não recomendada</translation>
    </message>
    <message>
        <source>{value} amps</source>
        <translation>{value} ampères</translation>
    </message>
    <message>
        <source>{transfer} {rate}</source>
        <translation>{transfer} {rate}</translation>
    </message>
    <message>
        <source>{results} Deposition rate: {rates}.</source>
        <translation>{results} Taxa de deposição: {rates}.</translation>
    </message>
    <message>
        <source>{rates}, {rate}</source>
        <translation>{rates}, {rate}</translation>
    </message>
    <message>
        <source>material</source>
        <translation>material</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>espessura</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gás</translation>
    </message>
    <message>
        <source>electrode</source>
        <translation>arame</translation>
    </message>
    <message>
        <source>{boxes} cleared</source>
        <translation>Seleção apagada: {boxes}</translation>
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
        <translation>{rate} quilogramas por hora</translation>
    </message>
</context>
<context>
    <name>Box items</name>
    <message>
        <source>Please Specify</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>1/2 up</source>
        <translation>1/2 ou mais</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGÔNIO</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alumínio</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Aço carbono</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Aço inox</translation>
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
        <translation>Tabela {choice}</translation>
    </message>
    <message>
        <source>{box} not chosen</source>
        <translation>{box} a definir</translation>
    </message>
</context>
<context>
    <name>InchesPerPoundSheet</name>
    <message>
        <source>Wire Diameter</source>
        <translation>Diâmetro do arame</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Aço doce</translation>
    </message>
    <message>
        <source>Stainless</source>
        <translation>Aço inox</translation>
    </message>
    <message>
        <source>(3xx Series)</source>
        <translation>(série 3xx)</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alumínio</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Sillicon</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>ao silício</translation>
    </message>
    <message>
        <source>no figure</source>
        <translation>sem valor</translation>
    </message>
    <message>
        <source>%1 inches per pound</source>
        <translation>%1 polegadas por libra</translation>
    </message>
    <message>
        <source>%1 metres per kilogram</source>
        <translation>%1 metros por quilograma</translation>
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
        <translation>{list} e {item}</translation>
    </message>
    <message>
        <source>{list} or {item}</source>
        <translation>{list} ou {item}</translation>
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
        <translation>aço carbono</translation>
    </message>
    <message>
        <source>stainless</source>
        <translation>aço inox</translation>
    </message>
    <message>
        <source>aluminum</source>
        <translation>alumínio</translation>
    </message>
</context>
<context>
    <name>Metric</name>
    <message>
        <source>{size} and up</source>
        <translation>{size} ou mais</translation>
    </message>
    <message>
        <source>{size} up</source>
        <translation>{size} ou mais</translation>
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
        <translation>{typed}: parâmetros para {item}</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest are {below} and {above}.</source>
        <translation>{typed}: nenhuma espessura da lista corresponde a esta medida. As mais próximas são {below} e {above}.</translation>
    </message>
    <message>
        <source>{typed}: no thickness in the list stands for this size. The nearest is {item}.</source>
        <translation>{typed}: nenhuma espessura da lista corresponde a esta medida. A mais próxima é {item}.</translation>
    </message>
</context>
<context>
    <name>Polarity</name>
    <message>
        <source>Polarity: {polarity}</source>
        <translation>Polaridade: {polarity}</translation>
    </message>
    <message>
        <source>{polarity}. Or: {other}</source>
        <translation>{polarity}. Ou: {other}</translation>
    </message>
    <message>
        <source>Polarity: {polarity}.</source>
        <translation>Polaridade: {polarity}.</translation>
    </message>
    <message>
        <source>DCEP (electrode positive)</source>
        <translation>CC+ (eletrodo positivo)</translation>
    </message>
    <message>
        <source>DCEN (electrode negative) for most self-shielded wire; check the wire&apos;s label</source>
        <translation>CC- (eletrodo negativo) para a maioria dos arames autoprotegidos; confira a etiqueta do carretel</translation>
    </message>
    <message>
        <source>DCEP (electrode positive) for most gas-shielded wire; check the wire&apos;s label</source>
        <translation>CC+ (eletrodo positivo) para a maioria dos arames com proteção gasosa; confira a etiqueta do carretel</translation>
    </message>
</context>
<context>
    <name>Printed page</name>
    <message>
        <source>{program}, settings</source>
        <translation>{program}, parâmetros</translation>
    </message>
    <message>
        <source>{program}, settings chart</source>
        <translation>{program}, tabela de parâmetros</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Note: these settings are a starting point. Try them on scrap of the same metal and adjust them to the machine and the work.</source>
        <translation>Observação: estes parâmetros são um ponto de partida. Teste-os em um retalho do mesmo metal e ajuste-os à máquina e ao trabalho.</translation>
    </message>
    <message>
        <source>The choice on screen has no recommendation.</source>
        <translation>A seleção na tela não tem recomendação.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Serviço</translation>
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
        <translation>Classificação do arame</translation>
    </message>
    <message>
        <source>Gas flow</source>
        <translation>Vazão de gás</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Date checked</source>
        <translation>Data da verificação</translation>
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
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>the page could not be started</source>
        <translation>não foi possível iniciar a página</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>não foi possível concluir a página</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>A impressora não aceitou o trabalho.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>A impressora %1 não aceitou o trabalho.</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the document, which has pages 1 to %1.</source>
        <translation>Nenhuma das páginas escolhidas está no documento, que tem as páginas 1 a %1.</translation>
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
        <translation>Espessura do material</translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation>Tipo de gás</translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation>Diâmetro do arame</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list.</source>
        <translation>{box}: {text} não está na lista.</translation>
    </message>
    <message>
        <source>{box}: {text} is not in the list. Did you mean {suggestions}?</source>
        <translation>{box}: {text} não está na lista. Você quis dizer {suggestions}?</translation>
    </message>
    <message>
        <source>Choose the material type.</source>
        <translation>Escolha o tipo de material.</translation>
    </message>
    <message>
        <source>Choose the material thickness.</source>
        <translation>Escolha a espessura do material.</translation>
    </message>
    <message>
        <source>Choose the gas type.</source>
        <translation>Escolha o tipo de gás.</translation>
    </message>
    <message>
        <source>Choose the electrode size.</source>
        <translation>Escolha o diâmetro do arame.</translation>
    </message>
    <message>
        <source>No settings for {thickness} with {electrode} flux-cored wire, gas {gas}.</source>
        <translation>Sem parâmetros para {thickness} com arame tubular {electrode}, gás {gas}.</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire, gas {gas}.</source>
        <translation>Sem parâmetros para {material} de {thickness} com arame {electrode}, gás {gas}.</translation>
    </message>
    <message>
        <source>No settings for {thickness} {material} with {electrode} wire.</source>
        <translation>Sem parâmetros para {material} de {thickness} com arame {electrode}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness and gas have settings for {others}.</source>
        <translation>{sentence} Esta espessura e este gás têm parâmetros para arame {others}.</translation>
    </message>
    <message>
        <source>{sentence} This thickness has settings for {others}.</source>
        <translation>{sentence} Esta espessura tem parâmetros para arame {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire and gas have settings for {others}.</source>
        <translation>{sentence} Este arame e este gás têm parâmetros para {others}.</translation>
    </message>
    <message>
        <source>{sentence} This wire has settings for {others}.</source>
        <translation>{sentence} Este arame tem parâmetros para {others}.</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>solid wire on aluminum</source>
        <translation>arame sólido em alumínio</translation>
    </message>
    <message>
        <source>flux-cored wire</source>
        <translation>arame tubular</translation>
    </message>
    <message>
        <source>solid wire on stainless</source>
        <translation>arame sólido em aço inox</translation>
    </message>
    <message>
        <source>solid wire on steel</source>
        <translation>arame sólido em aço carbono</translation>
    </message>
</context>
<context>
    <name>Settings card</name>
    <message>
        <source>Solid Wire</source>
        <translation>Arame sólido</translation>
    </message>
    <message>
        <source>Flux Core</source>
        <translation>Arame tubular</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Curto-circuito</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Tensão (V)</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>Corrente (A)</translation>
    </message>
    <message>
        <source>W.F.S. (in/min)</source>
        <translation>Velocidade do arame (in/min)</translation>
    </message>
    <message>
        <source>W.F.S. (m/min)</source>
        <translation>Velocidade do arame (m/min)</translation>
    </message>
    <message>
        <source>Deposition (lbs/hr)</source>
        <translation>Deposição (lbs/hr)</translation>
    </message>
    <message>
        <source>Deposition (kg/h)</source>
        <translation>Deposição (kg/h)</translation>
    </message>
    <message>
        <source>Travel speed ({unit})</source>
        <translation>Velocidade de soldagem ({unit})</translation>
    </message>
</context>
<context>
    <name>Settings chart</name>
    <message>
        <source>Each line: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Cada linha: tensão / velocidade do arame (in/min), para curto-circuito (Curto) e spray. Corrente e velocidade de soldagem estão na janela principal.</translation>
    </message>
    <message>
        <source>{section}, any gas</source>
        <translation>{section}, qualquer gás</translation>
    </message>
    <message>
        <source>{section}, gas {gas}</source>
        <translation>{section}, gás {gas}</translation>
    </message>
    <message>
        <source>S.C. {volts} / {wireFeed}</source>
        <translation>Curto {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>Spray {volts} / {wireFeed}</source>
        <translation>Spray {volts} / {wireFeed}</translation>
    </message>
    <message>
        <source>no recommendation</source>
        <translation>sem recomendação</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>curto-circuito {volts} volts, velocidade do arame {wireFeed} polegadas por minuto</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} inches per minute</source>
        <translation>spray {volts} volts, velocidade do arame {wireFeed} polegadas por minuto</translation>
    </message>
    <message>
        <source>{said}; {next}</source>
        <translation>{said}; {next}</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Cada célula: tensão / velocidade do arame (in/min), para curto-circuito (Curto) e spray. Corrente, velocidade de soldagem e taxas de deposição estão na página de parâmetros que o Quorvane imprime para uma seleção (Arquivo, Imprimir).</translation>
    </message>
    <message>
        <source>Each line: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps and travel speed are in the main window.</source>
        <translation>Cada linha: tensão / velocidade do arame (m/min), para curto-circuito (Curto) e spray. Corrente e velocidade de soldagem estão na janela principal.</translation>
    </message>
    <message>
        <source>Each cell: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps, travel speed and deposition rates are on the settings page that Quorvane prints for one choice (File, Print).</source>
        <translation>Cada célula: tensão / velocidade do arame (m/min), para curto-circuito (Curto) e spray. Corrente, velocidade de soldagem e taxas de deposição estão na página de parâmetros que o Quorvane imprime para uma seleção (Arquivo, Imprimir).</translation>
    </message>
    <message>
        <source>short circuit {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>curto-circuito {volts} volts, velocidade do arame {wireFeed} metros por minuto</translation>
    </message>
    <message>
        <source>spray {volts} volts, wire feed {wireFeed} metres per minute</source>
        <translation>spray {volts} volts, velocidade do arame {wireFeed} metros por minuto</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::AboutWindow</name>
    <message>
        <source>Quorvane Version %1</source>
        <translation>Quorvane versão %1</translation>
    </message>
    <message>
        <source>All settings are approximate. This calculator is designed to give a starting point only. Depending on joint type and part fit-up, welds will have to be adjusted.</source>
        <translation>Todos os parâmetros são aproximados. Esta calculadora foi feita para dar apenas um ponto de partida. Dependendo do tipo de junta e da montagem das peças, será preciso ajustar as soldas.</translation>
    </message>
    <message>
        <source>Windows with &quot;n/a&quot; are not a recommended condition, but this does not mean it can not be used.</source>
        <translation>Campos com &quot;n/a&quot; indicam uma condição não recomendada, mas isso não significa que ela não possa ser usada.</translation>
    </message>
    <message>
        <source>All calculation are based on 5/8&quot; (15mm) stick out.</source>
        <translation>Todos os cálculos consideram 5/8&quot; (15mm) de extensão livre do arame (stick-out).</translation>
    </message>
    <message>
        <source>If you have any questions or comments or find an error. Please contact me at the e-mail address below.</source>
        <translation>Se tiver dúvidas ou comentários, ou encontrar um erro, entre em contato pelo e-mail abaixo.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::DepositionRateWindow</name>
    <message>
        <source>The deposition rate describes how much usable weld metal will be deposited in one hour of actual Arc-On time. Because the MIG process is very efficient, only a very small amount is lost as spatter. The deposition rate for any wire is calculated by the equation:</source>
        <translation>A taxa de deposição indica quanto metal de solda útil é depositado em uma hora de arco aberto efetivo. Como o processo MIG/MAG é muito eficiente, só uma parte muito pequena se perde em respingos. A taxa de deposição de qualquer arame é calculada pela equação:</translation>
    </message>
    <message>
        <source>Wire Feed Speed (IPM) *60 min./hr.</source>
        <translation>Velocidade do arame (in/min) *60 min/h</translation>
    </message>
    <message>
        <source>Deposition Rate (lbs/hr)=</source>
        <translation>Taxa de deposição (lbs/hr)=</translation>
    </message>
    <message>
        <source>Inches of wire per pound</source>
        <translation variants="yes">
            <lengthvariant>Polegadas de arame por libra</lengthvariant>
            <lengthvariant>Pol. de arame por libra</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate</source>
        <translation>Taxa de deposição</translation>
    </message>
    <message>
        <source>How the deposition rate is worked out, and how many inches of wire make a pound.</source>
        <translation>Como a taxa de deposição é calculada e quantas polegadas de arame há em uma libra.</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Wire Type</source>
        <translation>&amp;Tipo de arame</translation>
    </message>
    <message>
        <source>&amp;Solid Wire</source>
        <translation>Arame &amp;sólido</translation>
    </message>
    <message>
        <source>&amp;Flux Core</source>
        <translation>Arame &amp;tubular</translation>
    </message>
    <message>
        <source>&amp;Deposition Rate</source>
        <translation>Taxa de &amp;deposição</translation>
    </message>
    <message>
        <source>Settings &amp;Chart</source>
        <translation>Ta&amp;bela de parâmetros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Not used with flux-cored wire</source>
        <translation>Não usado com arame tubular</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation variants="yes">
            <lengthvariant>Tipo de material</lengthvariant>
            <lengthvariant>Material</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Material Thickness</source>
        <translation variants="yes">
            <lengthvariant>Espessura do material</lengthvariant>
            <lengthvariant>Espessura</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Gas Type</source>
        <translation variants="yes">
            <lengthvariant>Tipo de gás</lengthvariant>
            <lengthvariant>Gás</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Electrode size</source>
        <translation variants="yes">
            <lengthvariant>Diâmetro do arame</lengthvariant>
            <lengthvariant>Diâm. do arame</lengthvariant>
            <lengthvariant>Diâmetro</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (S. C.)</source>
        <translation>Volts (curto)</translation>
    </message>
    <message>
        <source>Amps (S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Corrente (curto)</lengthvariant>
            <lengthvariant>Corr. (curto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Vel. do arame (I /M curto)</lengthvariant>
            <lengthvariant>Arame (I /M curto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation variants="yes">
            <lengthvariant>Velocidade de soldagem</lengthvariant>
            <lengthvariant>Vel. soldagem</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Volts (Spray)</source>
        <translation>Volts (spray)</translation>
    </message>
    <message>
        <source>Amps (Spray)</source>
        <translation variants="yes">
            <lengthvariant>Corrente (spray)</lengthvariant>
            <lengthvariant>Corr. (spray)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (I /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Vel. do arame (I /M spray)</lengthvariant>
            <lengthvariant>Arame (I /M spray)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Deposition Rate -</source>
        <translation variants="yes">
            <lengthvariant>Taxa de deposição -</lengthvariant>
            <lengthvariant>Tx. de deposição -</lengthvariant>
            <lengthvariant>Deposição -</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>All settings are appoximate. See the about form under the Help pull-down menu.</source>
        <translation>Todos os parâmetros são aproximados. Veja a janela Sobre, no menu Ajuda.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Travel speed unit</source>
        <translation>Unidade da velocidade de soldagem</translation>
    </message>
    <message>
        <source>Copy Settings</source>
        <translation>Copiar parâmetros</translation>
    </message>
    <message>
        <source>Speak Settings</source>
        <translation>Ler parâmetros em voz alta</translation>
    </message>
    <message>
        <source>Settings copied</source>
        <translation>Parâmetros copiados</translation>
    </message>
    <message>
        <source>No screen reader is running.</source>
        <translation>Nenhum leitor de tela está em execução.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamanho &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Metric Units</source>
        <translation>Unidades &amp;métricas</translation>
    </message>
    <message>
        <source>W. F. S. (M /M S. C.)</source>
        <translation variants="yes">
            <lengthvariant>Vel. do arame (M /M curto)</lengthvariant>
            <lengthvariant>Arame (M /M curto)</lengthvariant>
        </translation>
    </message>
    <message>
        <source>W. F. S. (M /M Spray)</source>
        <translation variants="yes">
            <lengthvariant>Vel. do arame (M /M spray)</lengthvariant>
            <lengthvariant>Arame (M /M spray)</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::InchesPerPoundView</name>
    <message>
        <source>Wire per pound by material and diameter</source>
        <translation>Arame por libra, por material e diâmetro</translation>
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
        <translation>Arame tubular</translation>
    </message>
    <message>
        <source>Solid wire</source>
        <translation>Arame sólido</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::SettingsChartWindow</name>
    <message>
        <source>%1, current choice</source>
        <translation>%1, seleção atual</translation>
    </message>
    <message>
        <source>Settings Chart</source>
        <translation>Tabela de parâmetros</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gás:</translation>
    </message>
    <message>
        <source>Gas of the chart</source>
        <translation>Gás da tabela</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The material &quot;%1&quot; selects no section: there is no chart for it.</source>
        <translation>O material &quot;%1&quot; não corresponde a nenhuma seção: não há tabela para ele.</translation>
    </message>
    <message>
        <source>These settings take any gas.</source>
        <translation>Estes parâmetros valem para qualquer gás.</translation>
    </message>
    <message>
        <source>The gas of the main window is none of this section&apos;s: the chart shows the gas chosen here.</source>
        <translation>O gás da janela principal não é nenhum dos desta seção: a tabela mostra o gás escolhido aqui.</translation>
    </message>
    <message>
        <source>The gas of the main window.</source>
        <translation>O gás da janela principal.</translation>
    </message>
    <message>
        <source>No chart for this material</source>
        <translation>Sem tabela para este material</translation>
    </message>
    <message>
        <source>Thickness %1</source>
        <translation>Espessura %1</translation>
    </message>
    <message>
        <source>Electrode %1</source>
        <translation>Arame %1</translation>
    </message>
    <message>
        <source>Settings chart, %1: thickness by electrode</source>
        <translation>Tabela de parâmetros, %1: espessura por diâmetro do arame</translation>
    </message>
    <message>
        <source>Every thickness by every electrode; Return on a cell puts it in the main window.</source>
        <translation>Cada espessura com cada diâmetro de arame; Enter numa célula leva a escolha para a janela principal.</translation>
    </message>
</context>
</TS>
