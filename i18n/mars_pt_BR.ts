<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Chart</name>
    <message>
        <source> (as a map: east on the right)</source>
        <translation> (como num mapa: leste à direita)</translation>
    </message>
</context>
<context>
    <name>Chart trace</name>
    <message>
        <source>day %1</source>
        <translation>dia %1</translation>
    </message>
    <message>
        <source>opposition, %1</source>
        <translation>oposição, %1</translation>
    </message>
    <message>
        <source>station, %1</source>
        <translation>ponto estacionário, %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how Mars is seen from Earth over the days around opposition: its direction and angular diameter, with Earth and Mars on circular, coplanar orbits.</source>
        <extracomment>--help: what the program does, below the usage line (wrapped at 79 characters by the help)</extracomment>
        <translation>Mostra como Mars é visto da Terra nos dias em torno da oposição: sua direção e seu diâmetro angular, com a Terra e Mars em órbitas circulares e coplanares.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>--help: the option --help (the help wraps its lines)</extracomment>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <extracomment>--help: the option --version</extracomment>
        <translation>Mostra a versão do programa e termina.</translation>
    </message>
    <message>
        <source>Shows the Supervisor page, which holds every parameter of the model, with its &quot;Change&quot; button.</source>
        <extracomment>--help: the option --supervisor (&quot;Change&quot; is the button&apos;s caption)</extracomment>
        <translation>Mostra a página Supervisor, que reúne todos os parâmetros do modelo, com seu botão &quot;Alterar&quot;.</translation>
    </message>
    <message>
        <source>Writes the series as CSV to standard output, one row per slider position, and ends without a window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Escreve a série em CSV na saída padrão, uma linha por posição do controle deslizante, e termina sem abrir janela.</translation>
    </message>
    <message>
        <source>With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor page reads it.</source>
        <extracomment>--help: the option --set (%1: the parameters&apos; names with their units; keep NAME and VALUE, the option&apos;s words)</extracomment>
        <translation>Com --table: dá ao parâmetro NAME (%1) o valor VALUE, lido como a página Supervisor o lê.</translation>
    </message>
    <message>
        <source>The real sky from a planetary theory beside the model, day t_0 falling on DATE (an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; next: the next opposition from today): in the orbit window, as columns of --table, or as figures with --summary. Longitudes are geocentric ecliptic, equinox of date, light time taken off; the opposition is when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT).</source>
        <extracomment>--help: the option --real (keep DATE, next and the option names)</extracomment>
        <translation>O céu real segundo uma teoria planetária ao lado do modelo, com o dia t_0 na data DATE (uma oposição de Mars, no calendário gregoriano proléptico, anos 1000 a 3000; next: a próxima oposição a partir de hoje): na janela das órbitas, como colunas de --table ou como valores com --summary. As longitudes são eclípticas geocêntricas, equinócio da data, descontado o tempo-luz; a oposição é o momento em que as longitudes aparentes do Sol e de Mars diferem de 180 graus (UT).</translation>
    </message>
    <message>
        <source>With --real: prints the stations, the retrograde days and arc and the diameter at opposition, real and in the circular model, and ends without a window.</source>
        <extracomment>--help: the option --summary</extracomment>
        <translation>Com --real: escreve os pontos estacionários, os dias e o arco do movimento retrógrado e o diâmetro na oposição, reais e no modelo circular, e termina sem abrir janela.</translation>
    </message>
    <message>
        <source>Speaks the language CODE (%1) instead of the one the system or the window&apos;s choice gives.</source>
        <extracomment>--help: the option --lang (%1: the languages&apos; codes; keep CODE, the option&apos;s word)</extracomment>
        <translation>Usa o idioma CODE (%1) em vez do indicado pelo sistema ou escolhido na janela.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the argument)</extracomment>
        <translation>%1: argumento inesperado &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: --set goes with --table.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --set só vale com --table.</translation>
    </message>
    <message>
        <source>%1: --summary goes with --real.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary só vale com --real.</translation>
    </message>
    <message>
        <source>%1: --summary and --table go apart.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary e --table não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>%1: there is no language &apos;%2&apos; (%3).</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the code given, %3: the codes there are)</extracomment>
        <translation>%1: não existe o idioma &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1: %2 is not near an opposition of Mars; the nearest is %3.</source>
        <extracomment>a warning on the command line (%1: the program&apos;s name, %2: the date given, %3: the nearest opposition&apos;s date)</extracomment>
        <translation>%1: %2 não está perto de uma oposição de Mars; a mais próxima é %3.</translation>
    </message>
    <message>
        <source>%1: --set needs NAME=VALUE, not &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: what followed --set; keep NAME=VALUE)</extracomment>
        <translation>%1: --set precisa de NAME=VALUE, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: no parameter &apos;%2&apos; to set.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the parameter&apos;s name)</extracomment>
        <translation>%1: não há parâmetro &apos;%2&apos; para definir.</translation>
    </message>
    <message>
        <source>With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) instead of Mars&apos;s, the circular model with its preset, around its opposition (inferior conjunction for Mercury and Venus).</source>
        <translation>Com --summary: os laços de NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus ou Neptune) em vez dos de Mars, no modelo circular com seus valores predefinidos, em torno de sua oposição (conjunção inferior para Mercury e Venus).</translation>
    </message>
    <message>
        <source>%1: --planet goes with --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --planet só vale com --summary.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</source>
        <translation>&apos;%1&apos; não é um dos planetas predefinidos (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</translation>
    </message>
    <message>
        <source>Inferior conjunction of %1: %2 UT
</source>
        <extracomment>--summary --planet Mercury or Venus: the first line (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Conjunção inferior de %1: %2 UT
</translation>
    </message>
    <message>
        <source>Opposition of %1: %2 UT
</source>
        <extracomment>--summary --planet: the first line for an outer planet (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Oposição de %1: %2 UT
</translation>
    </message>
    <message>
        <source>%1: a lesson file opens in the window, not with --table or --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: um arquivo de aula abre na janela, não com --table ou --summary.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>write error</source>
        <extracomment>why standard output could not be written, when the system says nothing more</extracomment>
        <translation>erro de escrita</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why standard output could not be written (%1: the system&apos;s own words)</extracomment>
        <translation>o disco está cheio (%1)</translation>
    </message>
    <message>
        <source>[... %1 characters ...]</source>
        <extracomment>stands for the middle of a very long value an error repeats (%1: its length in characters)</extracomment>
        <translation>[... %1 caracteres ...]</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: why)</extracomment>
        <translation>%1: não é possível escrever na saída padrão: %2.</translation>
    </message>
</context>
<context>
    <name>Constellation</name>
    <message>
        <source>Andromeda</source>
        <translation>Andrômeda</translation>
    </message>
    <message>
        <source>Antlia</source>
        <translation>Máquina Pneumática</translation>
    </message>
    <message>
        <source>Apus</source>
        <translation>Ave-do-Paraíso</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>Águia</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Altar</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Auriga</source>
        <translation>Cocheiro</translation>
    </message>
    <message>
        <source>Boötes</source>
        <translation>Boieiro</translation>
    </message>
    <message>
        <source>Caelum</source>
        <translation>Buril</translation>
    </message>
    <message>
        <source>Camelopardalis</source>
        <translation>Girafa</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Canes Venatici</source>
        <translation>Cães de Caça</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>Cão Maior</translation>
    </message>
    <message>
        <source>Canis Minor</source>
        <translation>Cão Menor</translation>
    </message>
    <message>
        <source>Capricornus</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>Quilha</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>Cassiopeia</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>Centauro</translation>
    </message>
    <message>
        <source>Cepheus</source>
        <translation>Cefeu</translation>
    </message>
    <message>
        <source>Cetus</source>
        <translation>Baleia</translation>
    </message>
    <message>
        <source>Chamaeleon</source>
        <translation>Camaleão</translation>
    </message>
    <message>
        <source>Circinus</source>
        <translation>Compasso</translation>
    </message>
    <message>
        <source>Columba</source>
        <translation>Pomba</translation>
    </message>
    <message>
        <source>Coma Berenices</source>
        <translation>Cabeleira de Berenice</translation>
    </message>
    <message>
        <source>Corona Austrina</source>
        <translation>Coroa Austral</translation>
    </message>
    <message>
        <source>Corona Borealis</source>
        <translation>Coroa Boreal</translation>
    </message>
    <message>
        <source>Corvus</source>
        <translation>Corvo</translation>
    </message>
    <message>
        <source>Crater</source>
        <translation>Taça</translation>
    </message>
    <message>
        <source>Crux</source>
        <translation>Cruzeiro do Sul</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Delphinus</source>
        <translation>Delfim</translation>
    </message>
    <message>
        <source>Dorado</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Equuleus</source>
        <translation>Cavalo Menor</translation>
    </message>
    <message>
        <source>Eridanus</source>
        <translation>Erídano</translation>
    </message>
    <message>
        <source>Fornax</source>
        <translation>Fornalha</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Grou</translation>
    </message>
    <message>
        <source>Hercules</source>
        <translation>Hércules</translation>
    </message>
    <message>
        <source>Horologium</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hidra</translation>
    </message>
    <message>
        <source>Hydrus</source>
        <translation>Hidra Macho</translation>
    </message>
    <message>
        <source>Indus</source>
        <translation>Índio</translation>
    </message>
    <message>
        <source>Lacerta</source>
        <translation>Lagarto</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Leo Minor</source>
        <translation>Leão Menor</translation>
    </message>
    <message>
        <source>Lepus</source>
        <translation>Lebre</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Lupus</source>
        <translation>Lobo</translation>
    </message>
    <message>
        <source>Lynx</source>
        <translation>Lince</translation>
    </message>
    <message>
        <source>Lyra</source>
        <translation>Lira</translation>
    </message>
    <message>
        <source>Mensa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Microscopium</source>
        <translation>Microscópio</translation>
    </message>
    <message>
        <source>Monoceros</source>
        <translation>Unicórnio</translation>
    </message>
    <message>
        <source>Musca</source>
        <translation>Mosca</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Esquadro</translation>
    </message>
    <message>
        <source>Octans</source>
        <translation>Oitante</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <translation>Ofiúco</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>Órion</translation>
    </message>
    <message>
        <source>Pavo</source>
        <translation>Pavão</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Pégaso</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>Perseu</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Fênix</translation>
    </message>
    <message>
        <source>Pictor</source>
        <translation>Pintor</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <source>Piscis Austrinus</source>
        <translation>Peixe Austral</translation>
    </message>
    <message>
        <source>Puppis</source>
        <translation>Popa</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>Bússola</translation>
    </message>
    <message>
        <source>Reticulum</source>
        <translation>Retículo</translation>
    </message>
    <message>
        <source>Sagitta</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Scorpius</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Sculptor</source>
        <translation>Escultor</translation>
    </message>
    <message>
        <source>Scutum</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Serpens</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>Sextans</source>
        <translation>Sextante</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Telescopium</source>
        <translation>Telescópio</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Triangulum Australe</source>
        <translation>Triângulo Austral</translation>
    </message>
    <message>
        <source>Tucana</source>
        <translation>Tucano</translation>
    </message>
    <message>
        <source>Ursa Major</source>
        <translation>Ursa Maior</translation>
    </message>
    <message>
        <source>Ursa Minor</source>
        <translation>Ursa Menor</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>Volans</source>
        <translation>Peixe Voador</translation>
    </message>
    <message>
        <source>Vulpecula</source>
        <translation>Raposa</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Mars</source>
        <extracomment>the program&apos;s name in the menu of applications (the desktop entry&apos;s Name); keep it unless your language writes the name otherwise</extracomment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Retrograde Motion of Mars</source>
        <extracomment>what the program is, in the menu of applications (the desktop entry&apos;s GenericName); a few words</extracomment>
        <translation>Movimento retrógrado de Mars</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition, and why it turns back</source>
        <extracomment>the menu of applications&apos; tool tip for the program (the desktop entry&apos;s Comment); one line</extracomment>
        <translation>Veja como Mars se move no céu em torno da oposição e por que volta para trás</translation>
    </message>
    <message>
        <source>Mars;opposition;retrograde;orbit;planet;astronomy;</source>
        <extracomment>words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons, the last one too; the English words may stay beside yours)</extracomment>
        <translation>Mars;Marte;oposição;retrógrado;órbita;planeta;astronomia;</translation>
    </message>
    <message>
        <source>Supervisor Mode</source>
        <extracomment>the desktop entry&apos;s action that opens the program in supervisor mode, in the menu of applications</extracomment>
        <translation>Modo supervisor</translation>
    </message>
    <message>
        <source>Next Opposition in the Real Sky</source>
        <extracomment>the desktop entry&apos;s action that opens the real sky at the next opposition, in the menu of applications</extracomment>
        <translation>Próxima oposição no céu real</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition</source>
        <extracomment>the software centre&apos;s one-line summary of the program (AppStream summary); no full stop</extracomment>
        <translation>Veja como Mars se move no céu em torno da oposição</translation>
    </message>
    <message>
        <source>Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move on circular, coplanar orbits round the Sun; for every moment the program computes the direction in which Mars is seen and its angular diameter, exactly to the last digit shown.</source>
        <extracomment>the software centre&apos;s description of the program, first paragraph (AppStream description)</extracomment>
        <translation>Mars mostra como Mars é visto da Terra nos dias em torno da oposição. A Terra e Mars se movem em órbitas circulares e coplanares em torno do Sol; para cada momento, o programa calcula a direção em que Mars é visto e seu diâmetro angular, com exatidão até o último dígito mostrado.</translation>
    </message>
    <message>
        <source>A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards through opposition, and forwards again. Teachers can open every parameter of the model with the --supervisor option.</source>
        <extracomment>the software centre&apos;s description of the program, second paragraph (AppStream description); keep the option --supervisor as it is</extracomment>
        <translation>Um controle deslizante escolhe o momento e um gráfico mostra Mars como uma bolha vermelha sobre uma escala de graus. Animar move o controle deslizante para que a bolha trace o laço retrógrado: para a frente, para trás passando pela oposição e de novo para a frente. Os professores podem abrir todos os parâmetros do modelo com a opção --supervisor.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Axis Minimum Value must be &lt;= Maximum</source>
        <extracomment>error box text when an axis&apos; minimum is set above its maximum (the box adds the full stop)</extracomment>
        <translation>O valor mínimo do eixo deve ser &lt;= máximo</translation>
    </message>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <extracomment>error box text when an axis&apos; maximum is set below its minimum (the box adds the full stop)</extracomment>
        <translation>O valor máximo do eixo deve ser &gt;= mínimo</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Divisão de ponto flutuante por zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Estouro de ponto flutuante</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <extracomment>error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds the full stop</extracomment>
        <translation>&apos;&apos;%1&apos;&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full stop</extracomment>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD, or next).</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the text given); &quot;next&quot; and YYYY-MM-DD are what the user types, keep them</extracomment>
        <translation>&apos;%1&apos; não é uma data (YYYY-MM-DD, ou next).</translation>
    </message>
    <message>
        <source>%1 is outside the years %2 to %3 the planetary theory covers.</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the date given, %2 and %3: the first and last year)</extracomment>
        <translation>%1 está fora dos anos %2 a %3 cobertos pela teoria planetária.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Chart</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>button on the Chart page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Animar</translation>
    </message>
    <message>
        <source>time=</source>
        <extracomment>label on the Chart page, 28 px at 8 pt (up to the field after it)</extracomment>
        <translation>tempo=</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>label on the Chart page, 19 px at 8 pt (up to the field after it)
----------
label on the Supervisor page, 19 px at 8 pt (up to the field after it)</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Angle=</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Ângulo=</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Angular diameter of Mars=</source>
        <extracomment>label on the Chart page, 129 px at 8 pt (up to the field after it)</extracomment>
        <translation>Diâmetro angular de Mars=</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Planet Data</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Dados do planeta</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Radius of the Earth&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 125 px at 8 pt (up to the field after it)</extracomment>
        <translation>Raio da órbita da Terra</translation>
    </message>
    <message>
        <source>thousand kilometers</source>
        <extracomment>label on the Supervisor page, 96 px at 8 pt (up to the field after it)</extracomment>
        <translation>mil quilômetros</translation>
    </message>
    <message>
        <source>Radius of the Mars&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 122 px at 8 pt (up to the field after it)</extracomment>
        <translation>Raio da órbita de Mars</translation>
    </message>
    <message>
        <source>w1=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w1=</translation>
    </message>
    <message>
        <source>per day</source>
        <extracomment>label on the Supervisor page, 37 px at 8 pt (up to the field after it)</extracomment>
        <translation>por dia</translation>
    </message>
    <message>
        <source>w2=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w2=</translation>
    </message>
    <message>
        <source>Diameter of Mars </source>
        <extracomment>label on the Supervisor page, 85 px at 8 pt (up to the field after it)</extracomment>
        <translation>Diâmetro de Mars </translation>
    </message>
    <message>
        <source>t_min=</source>
        <extracomment>label on the Supervisor page, 34 px at 8 pt (up to the field after it)</extracomment>
        <translation>t_min=</translation>
    </message>
    <message>
        <source>t_Max=</source>
        <extracomment>label on the Supervisor page, 38 px at 8 pt (up to the field after it)</extracomment>
        <translation>t_Max=</translation>
    </message>
    <message>
        <source>t_0=</source>
        <extracomment>label on the Supervisor page, 24 px at 8 pt (up to the field after it)</extracomment>
        <translation>t_0=</translation>
    </message>
    <message>
        <source>tetay_min=</source>
        <extracomment>label on the Supervisor page, 56 px at 8 pt (up to the field after it)</extracomment>
        <translation>tetay_min=</translation>
    </message>
    <message>
        <source>deg</source>
        <extracomment>label on the Supervisor page, 18 px at 8 pt (up to the field after it)</extracomment>
        <translation>°</translation>
    </message>
    <message>
        <source>tetay_Max=</source>
        <extracomment>label on the Supervisor page, 60 px at 8 pt (up to the field after it)</extracomment>
        <translation>tetay_Max=</translation>
    </message>
    <message>
        <source>Number of time division=</source>
        <extracomment>label on the Supervisor page, 119 px at 8 pt (up to the field after it)</extracomment>
        <translation>Divisões do tempo=</translation>
    </message>
    <message>
        <source>tetax_min=</source>
        <extracomment>label on the Supervisor page, 56 px at 8 pt (up to the field after it)</extracomment>
        <translation>tetax_min=</translation>
    </message>
    <message>
        <source>tetax_Max=</source>
        <extracomment>label on the Supervisor page, 60 px at 8 pt (up to the field after it)</extracomment>
        <translation>tetax_Max=</translation>
    </message>
    <message>
        <source>Animate Delay=</source>
        <extracomment>label on the Supervisor page, 77 px at 8 pt (up to the field after it)</extracomment>
        <translation>Atraso anim.=</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>label on the Supervisor page, 13 px at 8 pt (up to the field after it)</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>tetax_0=</source>
        <extracomment>label on the Supervisor page, 46 px at 8 pt (up to the field after it)</extracomment>
        <translation>tetax_0=</translation>
    </message>
    <message>
        <source>Planet</source>
        <extracomment>label on the Supervisor page, 31 px at 8 pt (up to the field after it)</extracomment>
        <translation>Planeta</translation>
    </message>
    <message>
        <source>Real sky</source>
        <extracomment>label on the Supervisor page, 44 px at 8 pt (up to the field after it)</extracomment>
        <translation>Céu real</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>moment</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>momento</translation>
    </message>
    <message>
        <source>Picks the moment shown, from the start of the time span to its end</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Escolhe o momento mostrado, do início ao fim do intervalo de tempo</translation>
    </message>
    <message>
        <source>time, days</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tempo, dias</translation>
    </message>
    <message>
        <source>The moment shown, in days</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>O momento mostrado, em dias</translation>
    </message>
    <message>
        <source>angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>ângulo, graus</translation>
    </message>
    <message>
        <source>The direction of Mars seen from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>A direção de Mars vista da Terra, em graus</translation>
    </message>
    <message>
        <source>angular diameter of Mars, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>diâmetro angular de Mars, graus</translation>
    </message>
    <message>
        <source>How large Mars looks from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>O tamanho aparente de Mars visto da Terra, em graus</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of Mars</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Move o controle deslizante do início ao fim, para que a bolha trace o movimento aparente de Mars</translation>
    </message>
    <message>
        <source>Applies the parameters of this page</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Aplica os parâmetros desta página</translation>
    </message>
    <message>
        <source>radius of the Earth&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>raio da órbita da Terra, mil quilômetros</translation>
    </message>
    <message>
        <source>radius of the Mars&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>raio da órbita de Mars, mil quilômetros</translation>
    </message>
    <message>
        <source>w1, Earth&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w1, velocidade angular da Terra, radianos por dia</translation>
    </message>
    <message>
        <source>w2, Mars&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w2, velocidade angular de Mars, radianos por dia</translation>
    </message>
    <message>
        <source>Derived from w1 and the two radii</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Calculado a partir de w1 e dos dois raios</translation>
    </message>
    <message>
        <source>diameter of Mars, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>diâmetro de Mars, mil quilômetros</translation>
    </message>
    <message>
        <source>t_min, day at the start of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_min, dia no início do controle deslizante</translation>
    </message>
    <message>
        <source>t_Max, day at the end of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_Max, dia no fim do controle deslizante</translation>
    </message>
    <message>
        <source>t_0, day of opposition</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_0, dia da oposição</translation>
    </message>
    <message>
        <source>tetay_min, lower end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_min, extremo inferior do eixo vertical, graus</translation>
    </message>
    <message>
        <source>tetay_Max, upper end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_Max, extremo superior do eixo vertical, graus</translation>
    </message>
    <message>
        <source>number of time divisions</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>número de divisões do tempo</translation>
    </message>
    <message>
        <source>animate delay, milliseconds</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>atraso da animação, milissegundos</translation>
    </message>
    <message>
        <source>tetax_min, left end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_min, extremo esquerdo do eixo horizontal, graus</translation>
    </message>
    <message>
        <source>tetax_Max, right end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_Max, extremo direito do eixo horizontal, graus</translation>
    </message>
    <message>
        <source>tetax_0, offset added to the angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_0, deslocamento somado ao ângulo, graus</translation>
    </message>
    <message>
        <source>Angular diameter of %1=</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Diâmetro angular de %1=</translation>
    </message>
    <message>
        <source>Radius of %1&apos;s orbit</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Raio da órbita de %1</translation>
    </message>
    <message>
        <source>Diameter of %1 </source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Diâmetro de %1 </translation>
    </message>
    <message>
        <source>%1 position Degree</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Posição de %1, graus</translation>
    </message>
    <message>
        <source>angular diameter of %1, degrees</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>diâmetro angular de %1, graus</translation>
    </message>
    <message>
        <source>radius of %1&apos;s orbit, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>raio da órbita de %1, mil quilômetros</translation>
    </message>
    <message>
        <source>diameter of %1, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>diâmetro de %1, mil quilômetros</translation>
    </message>
    <message>
        <source>w2, %1&apos;s angular speed, radians per day</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>w2, velocidade angular de %1, radianos por dia</translation>
    </message>
    <message>
        <source>The direction of %1 seen from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>A direção de %1 vista da Terra, em graus</translation>
    </message>
    <message>
        <source>How large %1 looks from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>O tamanho aparente de %1 visto da Terra, em graus</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of %1</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Move o controle deslizante do início ao fim, para que a bolha trace o movimento aparente de %1</translation>
    </message>
    <message>
        <source>Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth through %1 to the stars; orbits to scale, sizes and the stars&apos; distance not.
Click or Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.
F1: help, why %1 turns back.</source>
        <extracomment>tool tip of the orbit view on the Chart page (%1: the planet&apos;s name; lines break where the text breaks, about 60 characters a line)</extracomment>
        <translation>Por que o laço acontece: as órbitas vistas de cima do Sol e a linha de visada da Terra passando por %1 até as estrelas; órbitas em escala, tamanhos e distância das estrelas não.
Clique ou Ctrl+T: vista da Terra. Clique duplo ou Ctrl+O: numa janela própria, com legenda.
F1: ajuda, por que %1 volta para trás.</translation>
    </message>
    <message>
        <source>%1 is not shown yet</source>
        <extracomment>a screen reader&apos;s description of the chart before a position is shown (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 ainda não é mostrado</translation>
    </message>
    <message>
        <source>%2 at an angle of %1 degrees</source>
        <extracomment>a screen reader&apos;s description of the chart&apos;s bubble (%1: the angle as its field shows it, %2: the planet&apos;s name); no room limit</extracomment>
        <translation>%2 num ângulo de %1 graus</translation>
    </message>
    <message>
        <source>%1 off the scale</source>
        <extracomment>a screen reader&apos;s description of the chart when the bubble is off its scale (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 fora da escala</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mars at opposition: what you see</source>
        <extracomment>the help window&apos;s document title (the window&apos;s own title is &quot;Mars: help&quot;)</extracomment>
        <translation>Mars em oposição: o que se vê</translation>
    </message>
    <message>
        <source>What you see</source>
        <extracomment>the help&apos;s main heading</extracomment>
        <translation>O que se vê</translation>
    </message>
    <message>
        <source>Earth and Mars go round the Sun on circles, in the same plane and the same
direction. Earth, on the inner circle, goes round faster. The program shows
in which direction Mars is seen from Earth, day by day, over the weeks around
&lt;b&gt;opposition&lt;/b&gt;: the day Earth passes between the Sun and Mars.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>A Terra e Mars giram em torno do Sol em círculos, no mesmo plano e no mesmo
sentido. A Terra, no círculo interno, gira mais depressa. O programa mostra
em que direção Mars é visto da Terra, dia a dia, nas semanas em torno da
&lt;b&gt;oposição&lt;/b&gt;: o dia em que a Terra passa entre o Sol e Mars.</translation>
    </message>
    <message>
        <source>Why Mars turns back: the loop</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Por que Mars volta para trás: o laço</translation>
    </message>
    <message>
        <source>The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of sight from Earth through Mars, and the orange trail of Mars among the stars turning back.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>As órbitas vistas do norte, com o Sol no centro: a Terra na órbita interna, Mars na externa, a linha de visada da Terra passando por Mars e o rastro laranja de Mars entre as estrelas, voltando para trás.</translation>
    </message>
    <message>
        <source>Most of the time Mars moves &lt;b&gt;east&lt;/b&gt; among the stars (to the right on
the chart and at the bottom of the drawing): it goes round the Sun, and the
line of sight from Earth follows it. Around opposition Earth, on the inside
track, &lt;b&gt;overtakes&lt;/b&gt; Mars, like a faster runner passing a slower one on an
inner lane. Seen from the overtaking Earth, Mars then falls behind: its line
of sight swings &lt;b&gt;west&lt;/b&gt; against the stars for about ten weeks. This is the
&lt;b&gt;retrograde motion&lt;/b&gt;. The two days on which Mars stands still before and
after it are the &lt;b&gt;stations&lt;/b&gt;. Nothing about Mars itself changes: the loop
is the view from a moving Earth.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Na maior parte do tempo Mars se move para &lt;b&gt;leste&lt;/b&gt; entre as estrelas
(para a direita no gráfico e para baixo no desenho): ele gira em torno do
Sol, e a linha de visada da Terra o acompanha. Perto da oposição, a Terra,
na pista interna, &lt;b&gt;ultrapassa&lt;/b&gt; Mars, como um corredor mais rápido
ultrapassa um mais lento pela raia de dentro. Visto da Terra, que o
ultrapassa, Mars fica para trás: sua linha de visada gira para &lt;b&gt;oeste&lt;/b&gt;
em relação às estrelas durante umas dez semanas. É o &lt;b&gt;movimento
retrógrado&lt;/b&gt;. Os dois dias em que Mars parece parar, antes e depois dele,
são os &lt;b&gt;pontos estacionários&lt;/b&gt;. Nada muda no próprio Mars: o laço é a
vista a partir de uma Terra em movimento.</translation>
    </message>
    <message>
        <source>The stars are so far away that the line of sight and the same direction
taken from the Sun (dashed in the drawing) point at the same star: the red
mark on the ring of stars is Mars&apos;s place among them, and the orange trail
is its path since the last &quot;Animate&quot;.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>As estrelas estão tão longe que a linha de visada e a mesma direção tomada a
partir do Sol (tracejada no desenho) apontam para a mesma estrela: a marca
vermelha no anel de estrelas é o lugar de Mars entre elas, e o rastro
laranja é o seu caminho desde o último &quot;Animar&quot;.</translation>
    </message>
    <message>
        <source>The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>O mesmo momento visto com a Terra fixa no centro: o Sol e Mars giram em torno dela, e Mars traça o seu laço.</translation>
    </message>
    <message>
        <source>Seen with Earth kept still at the centre, Mars traces a loop: this is the
same motion, drawn from the north with Earth held still. From Earth one sees
only the &lt;b&gt;direction&lt;/b&gt; of Mars, the red mark on the ring of stars; the loop&apos;s
in and out is Mars&apos;s &lt;b&gt;distance&lt;/b&gt; from Earth, which the sky does not show.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Visto com a Terra parada no centro, Mars traça um laço: é o mesmo movimento,
desenhado do norte com a Terra imóvel. Da Terra só se vê a &lt;b&gt;direção&lt;/b&gt; de
Mars, a marca vermelha no anel de estrelas; o vaivém do laço é a
&lt;b&gt;distância&lt;/b&gt; de Mars à Terra, que o céu não mostra.</translation>
    </message>
    <message>
        <source>The numbers</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Os números</translation>
    </message>
    <message>
        <source>&lt;b&gt;time=&lt;/b&gt;: the moment shown, in &lt;b&gt;days&lt;/b&gt; from the start of the
span; opposition is in the middle.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;tempo=&lt;/b&gt;: o momento mostrado, em &lt;b&gt;dias&lt;/b&gt; desde o início do
intervalo; a oposição fica no meio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angle=&lt;/b&gt;: the direction in which Mars is seen from Earth, in
&lt;b&gt;degrees&lt;/b&gt;, measured along the orbits&apos; plane from its direction at
opposition; it grows eastwards (to the right). Three decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ângulo=&lt;/b&gt;: a direção em que Mars é visto da Terra, em &lt;b&gt;graus&lt;/b&gt;,
medida no plano das órbitas a partir da sua direção na oposição; cresce para
leste (para a direita). Três casas decimais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angular diameter of Mars=&lt;/b&gt;: how large Mars looks, in
&lt;b&gt;degrees&lt;/b&gt; (0.00496 degrees is about 18 seconds of arc); it is largest at
opposition, when Mars is nearest. Five decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Diâmetro angular de Mars=&lt;/b&gt;: o tamanho aparente de Mars, em
&lt;b&gt;graus&lt;/b&gt; (0.00496 grau equivale a cerca de 18 segundos de arco); é
máximo na oposição, quando Mars está mais perto. Cinco casas decimais.</translation>
    </message>
    <message>
        <source>On the chart the red bubble marks the &lt;b&gt;angle&lt;/b&gt;; its size stays the
same: how large Mars looks is the number in the third field.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>No gráfico, a bolha vermelha marca o &lt;b&gt;ângulo&lt;/b&gt;; seu tamanho não muda: o
tamanho aparente de Mars é o número do terceiro campo.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <extracomment>a heading of the help</extracomment>
        <translation>O que o modelo deixa de fora</translation>
    </message>
    <message>
        <source>The orbits are drawn as circles in one plane, each planet at a constant
speed. The real orbits are ellipses, slightly tilted to each other: the real
Mars also moves north and south, so its path on the sky is a loop or a
zigzag, not a line, and the real oppositions differ in size and date from
one to the next (every 15 or 17 years Mars comes much nearer). In the
drawing the orbits are to scale; the sizes of the Sun and the planets and the
distance of the stars are not.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>As órbitas são desenhadas como círculos num mesmo plano, cada planeta com
velocidade constante. As órbitas reais são elipses, um pouco inclinadas
entre si: o Mars real também se desloca para o norte e para o sul, por isso
seu caminho no céu é um laço ou um zigue-zague, não uma linha, e as
oposições reais variam em tamanho e data de uma para outra (a cada 15 ou 17
anos Mars chega bem mais perto). No desenho as órbitas estão em escala; os
tamanhos do Sol e dos planetas e a distância das estrelas, não.</translation>
    </message>
    <message>
        <source>Using the program</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Como usar o programa</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider&lt;/b&gt; picks the day: drag it, or use the arrow keys (one
step), Page Up and Page Down, Home and End.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O controle deslizante&lt;/b&gt; escolhe o dia: arraste-o ou use as setas (um
passo), Page Up e Page Down, Home e End.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animate&lt;/b&gt; (or Enter) runs the slider from start to end.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Animar&lt;/b&gt; (ou Enter) move o controle deslizante do início ao fim.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The chart&lt;/b&gt;: drag a rectangle to the right with the left mouse
button to zoom in, to the left to go back; drag with the right button to
move the view.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O gráfico&lt;/b&gt;: arraste um retângulo para a direita com o botão esquerdo
do mouse para ampliar, para a esquerda para voltar; arraste com o botão
direito para mover a vista.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The orbit view&lt;/b&gt; beside the chart: click it or press Ctrl+T to see
it from Earth; double-click it or press Ctrl+O for a large window of its own
with a legend.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;A vista das órbitas&lt;/b&gt; ao lado do gráfico: clique nela ou pressione
Ctrl+T para vê-la a partir da Terra; clique duas vezes ou pressione Ctrl+O
para abri-la numa janela grande própria, com legenda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;This help&lt;/b&gt;: F1. Ctrl+Plus and Ctrl+Minus make the text larger and
smaller; Escape closes it.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Esta ajuda&lt;/b&gt;: F1. Ctrl+Mais e Ctrl+Menos aumentam e diminuem o texto;
Esc a fecha.</translation>
    </message>
    <message>
        <source>Three lessons come with the program; a link opens one in the main window,
as a teacher&apos;s lesson file would:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars at opposition&lt;/a&gt; (the program&apos;s own
start), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;two real oppositions, 2027 and
2035&lt;/a&gt; (Mars far from the Sun and near it, beside the model), and
&lt;a href=&quot;lesson:inner-planet&quot;&gt;an inner planet, Venus&lt;/a&gt;.</source>
        <extracomment>a paragraph of the help with links to the lessons that come with the program (HTML: keep each &lt;a href&gt; and its lesson: address as they are; translate the links&apos; words); the window wraps the lines</extracomment>
        <translation>Três aulas vêm com o programa; um link abre uma delas na janela principal,
como faria o arquivo de aula de um professor:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars em oposição&lt;/a&gt; (o início do próprio
programa), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;duas oposições reais, 2027 e
2035&lt;/a&gt; (Mars longe do Sol e perto dele, ao lado do modelo) e
&lt;a href=&quot;lesson:inner-planet&quot;&gt;um planeta interior, Venus&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>HelpActivities</name>
    <message>
        <source>Activities</source>
        <extracomment>the activities&apos; heading</extracomment>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>Three short tasks for a lesson. The numbers below are the program&apos;s own,
worked out from the parameters applied, so they stay right when the
parameters change. Each task&apos;s link opens its lesson.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>Três tarefas curtas para uma aula. Os números abaixo são do próprio programa,
calculados a partir dos parâmetros aplicados, por isso continuam certos quando
os parâmetros mudam. O link de cada tarefa abre a sua aula.</translation>
    </message>
    <message>
        <source>1. Step to the first station: what is Earth doing now?</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>1. Vá até o primeiro ponto estacionário: o que a Terra está fazendo agora?</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; move the slider until &lt;b&gt;time=&lt;/b&gt; shows about %1
(position %2 of the slider; the arrow keys move it one step). On the chart
the bubble stops there and turns back to the left. Now look at the orbit
view.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O que fazer:&lt;/b&gt; mova o controle deslizante até &lt;b&gt;tempo=&lt;/b&gt; mostrar cerca de %1
(posição %2 do controle deslizante; as setas o movem um passo). No gráfico,
a bolha para ali e volta para a esquerda. Agora observe a vista das
órbitas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; Earth is %3 days before opposition, catching up
with Mars on the inside track. The line of sight from Earth to Mars stops
turning east: Earth&apos;s own motion now turns it west as fast as Mars&apos;s motion
turns it east. Mars goes back for %4 days, to the second station at
time= %5, with opposition in the middle, at time= %6.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O que observar:&lt;/b&gt; faltam %3 dias para a oposição, e a Terra está alcançando
Mars pela pista de dentro. A linha de visada da Terra a Mars para de
girar para leste: o próprio movimento da Terra agora a gira para oeste tão depressa quanto o movimento de Mars
a gira para leste. Mars volta para trás durante %4 dias, até o segundo ponto estacionário em
tempo= %5, com a oposição no meio, em tempo= %6.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Open the lesson: the default opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Abrir a aula: a oposição padrão&lt;/a&gt;</translation>
    </message>
    <message>
        <source>2. Compare the retrograde arc of the model with the real sky of 2027 and 2035</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>2. Compare o arco retrógrado do modelo com o céu real de 2027 e 2035</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, pick the opposition of 2027 in
the &quot;Real sky&quot; list and press &quot;Show&quot;: the orbit window shows the real path
of Mars on the sky below the model&apos;s. Then do the same for the opposition of
2035.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O que fazer:&lt;/b&gt; na página Supervisor, escolha a oposição de 2027 na
lista &quot;Céu real&quot; e pressione &quot;Mostrar&quot;: a janela das órbitas mostra o caminho real
de Mars no céu, abaixo do caminho do modelo. Depois faça o mesmo com a oposição de
2035.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the model&apos;s Mars goes back %7 degrees in %8
days. The real Mars goes back %9 degrees in %10 days around its opposition
of %11, when it is far from the Sun (aphelic), and %12 degrees in %13 days
around %14, when it is near the Sun and Earth (perihelic) and looks larger:
%15 against %16 seconds of arc. The model&apos;s circles give the same loop at
every opposition. The real orbits are ellipses: near the Sun Mars goes round
faster, so Earth overtakes it in less time and the loop is shorter.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O que observar:&lt;/b&gt; o Mars do modelo volta %7 graus em %8
dias. O Mars real volta %9 graus em %10 dias em torno da sua oposição
de %11, quando está longe do Sol (oposição afélica), e %12 graus em %13 dias
em torno de %14, quando está perto do Sol e da Terra (oposição periélica) e parece maior:
%15 contra %16 segundos de arco. Os círculos do modelo dão o mesmo laço em
toda oposição. As órbitas reais são elipses: perto do Sol, Mars se move
mais depressa, então a Terra o ultrapassa em menos tempo e o laço é mais curto.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Open the lesson: an aphelic (2027) and a perihelic (2035) opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Abrir a aula: uma oposição afélica (2027) e uma periélica (2035)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>3. Find the synodic period from two loops</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>3. Encontre o período sinódico a partir de dois laços</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, set t_Max to %17 and n_div to
the same number (one day a step), press &quot;Change&quot;, then &quot;Animate&quot;. The slider
now passes two loops. For each loop read &lt;b&gt;time=&lt;/b&gt; at its middle, where
the bubble goes back fastest: that is the opposition. The difference of the
two times is the &lt;b&gt;synodic period&lt;/b&gt;, the time from one opposition to the
next.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O que fazer:&lt;/b&gt; na página Supervisor, ponha t_Max em %17 e n_div no
mesmo número (um dia por passo), pressione &quot;Alterar&quot; e depois &quot;Animar&quot;. O controle deslizante
agora passa por dois laços. Em cada laço, leia &lt;b&gt;tempo=&lt;/b&gt; no meio dele, onde
a bolha volta mais depressa: ali está a oposição. A diferença entre os
dois tempos é o &lt;b&gt;período sinódico&lt;/b&gt;, o tempo de uma oposição até a
seguinte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the oppositions fall at time= %6 and about
time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:
each day it gains w1 - w2 radians (its angular speed less Mars&apos;s), and
2 pi / (w1 - w2) = %19 days.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;O que observar:&lt;/b&gt; as oposições caem em tempo= %6 e em cerca de
tempo= %18: %19 dias uma da outra. Nesse tempo a Terra ganha uma volta inteira sobre Mars:
a cada dia ela ganha w1 - w2 radianos (sua velocidade angular menos a de Mars), e
2 pi / (w1 - w2) = %19 dias.</translation>
    </message>
</context>
<context>
    <name>MomentWords</name>
    <message>
        <source>, </source>
        <extracomment>spoken between the parts of the moment (day, angle, diameter), as in &quot;day 64, angle 7.962 degrees&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>day %1</source>
        <extracomment>spoken by a screen reader (%1: the day as the time field shows it); no room limit</extracomment>
        <translation>dia %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angle as its field shows it); no room limit</extracomment>
        <translation>ângulo %1 graus</translation>
    </message>
    <message>
        <source>angular diameter %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit</extracomment>
        <translation>diâmetro angular %1 graus</translation>
    </message>
    <message>
        <source>Animation ended: %1.</source>
        <extracomment>announced when an animation ends (%1: the moment it ended on, &quot;day 200, angle ...&quot;); no room limit</extracomment>
        <translation>Animação terminada: %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>announced after the slider moved (%1: the moment, &quot;day 64, angle ...&quot;): the sentence&apos;s full stop</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Animation started.</source>
        <extracomment>announced when an animation starts; no room limit</extracomment>
        <translation>Animação iniciada.</translation>
    </message>
</context>
<context>
    <name>OrbitLegend</name>
    <message>
        <source>the Sun</source>
        <extracomment>legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)</extracomment>
        <translation>o Sol</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>legend of the orbit window, beside a disc: Earth</extracomment>
        <translation>a Terra</translation>
    </message>
    <message>
        <source>Earth&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle: Earth&apos;s orbit</extracomment>
        <translation>órbita da Terra</translation>
    </message>
    <message>
        <source>%1&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle (%1: the planet&apos;s name)</extracomment>
        <translation>órbita de %1</translation>
    </message>
    <message>
        <source>line of sight, from Earth through %1</source>
        <extracomment>legend of the orbit window, beside an arrow (%1: the planet&apos;s name)</extracomment>
        <translation>linha de visada, da Terra passando por %1</translation>
    </message>
    <message>
        <source>the same direction from the Sun</source>
        <extracomment>legend of the orbit window, beside a dashed line</extracomment>
        <translation>a mesma direção a partir do Sol</translation>
    </message>
    <message>
        <source>%1&apos;s loop round Earth</source>
        <extracomment>legend of the orbit window seen from Earth, beside a line (%1: the planet&apos;s name)</extracomment>
        <translation>laço de %1 em torno da Terra</translation>
    </message>
    <message>
        <source>the fixed stars</source>
        <extracomment>legend of the orbit window, beside a dotted circle</extracomment>
        <translation>as estrelas fixas</translation>
    </message>
    <message>
        <source>%1 among the stars</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (%1: the planet&apos;s name)</extracomment>
        <translation>%1 entre as estrelas</translation>
    </message>
    <message>
        <source>its trail among the stars</source>
        <extracomment>legend of the orbit window, beside a line on the ring</extracomment>
        <translation>seu rastro entre as estrelas</translation>
    </message>
    <message>
        <source>angle 0 of the chart</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (&quot;0&quot; is the number, keep it)</extracomment>
        <translation>ângulo 0 do gráfico</translation>
    </message>
    <message>
        <source>Not to scale: the sizes of the Sun and the planets, and the stars&apos; distance (they are far beyond the ring). The orbits are to scale.</source>
        <extracomment>below the orbit window&apos;s legend (about 14 em wide, wraps), and the end of the orbit view&apos;s spoken description</extracomment>
        <translation>Fora de escala: os tamanhos do Sol e dos planetas, e a distância das estrelas (elas estão muito além do anel). As órbitas estão em escala.</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>a screen reader&apos;s name of the orbit window&apos;s legend; no room limit</extracomment>
        <translation>legenda</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Language</source>
        <extracomment>The label of the page&apos;s choice of language, beside the form (a few words).</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The error box&apos;s button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>The box shown while the series is exported (one line).</extracomment>
        <translation>Exportando a série…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The export box&apos;s button that stops it.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the orbits&apos; window and the help.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>What a screen reader says of the orbits&apos; window.</extracomment>
        <translation>Mars: as órbitas</translation>
    </message>
    <message>
        <source>orbit view</source>
        <extracomment>What a screen reader says of the orbits&apos; drawing in its window.</extracomment>
        <translation>vista das órbitas</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>What a screen reader says of the list of what the drawing shows.</extracomment>
        <translation>legenda</translation>
    </message>
    <message>
        <source>Mars: help</source>
        <extracomment>What a screen reader says of the help window.</extracomment>
        <translation>Mars: ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader says of the help&apos;s text.</extracomment>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>How Mars is seen from Earth around opposition: its retrograde loop, to the last digit.</source>
        <extracomment>The page&apos;s description for search engines and the installed app (one sentence).</extracomment>
        <translation>Como Mars é visto da Terra em torno da oposição: seu laço retrógrado, até o último dígito.</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The installed app&apos;s name.</extracomment>
        <translation>Mars em oposição</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why a file could not be written (%1: the system&apos;s own words), after &quot;Cannot write &lt;path&gt;: &quot;</extracomment>
        <translation>o disco está cheio (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>error box text (%1: the file&apos;s path, %2: why); the box adds the full stop</extracomment>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>writing stopped</source>
        <extracomment>why a file could not be written: the export stopped (after &quot;Cannot write &lt;path&gt;: &quot;)</extracomment>
        <translation>a gravação foi interrompida</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings</source>
        <translation>%1: o arquivo de configurações não pode ser lido; ele fica como está, e o programa inicia com suas próprias configurações</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>On the sky: %1&apos;s real path (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view for another planet&apos;s real sky (%1: its name), one line of about 80 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>No céu: caminho real de %1 (laranja) e modelo circular (vermelho); leste, movimento direto, →</translation>
    </message>
    <message>
        <source>The real path of %1 on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %2 real and %3 model positions%4.</source>
        <translation>O caminho real de %1 no céu, longitude na horizontal e latitude na vertical, ao lado do caminho do modelo circular na eclíptica; %2 posições reais e %3 do modelo%4.</translation>
    </message>
    <message>
        <source>As a map: east on the right</source>
        <translation>Como num mapa: leste à direita</translation>
    </message>
    <message>
        <source>Facing south, northern hemisphere: east on the left</source>
        <translation>Olhando para o sul, hemisfério norte: leste à esquerda</translation>
    </message>
    <message>
        <source>Facing north, southern hemisphere: east on the right, north down</source>
        <translation>Olhando para o norte, hemisfério sul: leste à direita, norte para baixo</translation>
    </message>
    <message>
        <source>Facing south (northern hemisphere): real (orange), circular model (red); east, direct motion, ←</source>
        <translation>Olhando para o sul (hemisfério norte): real (laranja), modelo circular (vermelho); leste, movimento direto, ←</translation>
    </message>
    <message>
        <source>Facing north (southern hemisphere): real (orange), circular model (red); east, direct motion, →; north down</source>
        <translation>Olhando para o norte (hemisfério sul): real (laranja), modelo circular (vermelho); leste, movimento direto, →; norte para baixo</translation>
    </message>
    <message>
        <source> Drawn as seen facing south from the northern hemisphere: east on the left, north up.</source>
        <translation> Desenhado como se vê olhando para o sul no hemisfério norte: leste à esquerda, norte para cima.</translation>
    </message>
    <message>
        <source> Drawn as seen facing north from the southern hemisphere: east on the right, north down.</source>
        <translation> Desenhado como se vê olhando para o norte no hemisfério sul: leste à direita, norte para baixo.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>the sky view&apos;s corner: the planet, the constellation it is in</comment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source> %1 is in %2; the stars to magnitude 5 are drawn behind the paths.</source>
        <translation> %1 está em %2; as estrelas até a magnitude 5 são desenhadas atrás dos caminhos.</translation>
    </message>
</context>
<context>
    <name>SkyMarks</name>
    <message>
        <source>Jan %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 jan</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 fev</translation>
    </message>
    <message>
        <source>Mar %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 mar</translation>
    </message>
    <message>
        <source>Apr %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 abr</translation>
    </message>
    <message>
        <source>May %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 mai</translation>
    </message>
    <message>
        <source>Jun %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 jun</translation>
    </message>
    <message>
        <source>Jul %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 jul</translation>
    </message>
    <message>
        <source>Aug %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 ago</translation>
    </message>
    <message>
        <source>Sep %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 set</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 out</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 nov</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 dez</translation>
    </message>
    <message>
        <source>station %1</source>
        <extracomment>beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)</extracomment>
        <translation>ponto estacionário %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Opposition of Mars: %1 UT</source>
        <extracomment>--summary&apos;s first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Oposição de Mars: %1 UT</translation>
    </message>
    <message>
        <source>real</source>
        <extracomment>--summary: the head of the column of the real sky&apos;s figures (up to 18 characters)</extracomment>
        <translation>real</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>--summary: the head of the column of the model&apos;s figures</extracomment>
        <translation>modelo circular</translation>
    </message>
    <message>
        <source>first station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>primeiro ponto estacionário</translation>
    </message>
    <message>
        <source>second station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>segundo ponto estacionário</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>retrógrado, dias</translation>
    </message>
    <message>
        <source>retrograde arc, degrees</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>arco retrógrado, graus</translation>
    </message>
    <message>
        <source>diameter at opposition, &quot;</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>diâmetro na oposição, &quot;</translation>
    </message>
    <message>
        <source>%1 (%2 d)</source>
        <extracomment>--summary: the model&apos;s date of a station and its day counted from opposition (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)</extracomment>
        <translation>%1 (%2 d)</translation>
    </message>
    <message>
        <source>diameter at conjunction, &quot;</source>
        <extracomment>--summary --planet Mercury or Venus: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>diâmetro na conjunção, &quot;</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <extracomment>error box text for an error of no known kind</extracomment>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TOrbitWords</name>
    <message>
        <source>Sun
from the north</source>
        <extracomment>top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun</extracomment>
        <translation>Sol
visto do norte</translation>
    </message>
    <message>
        <source>Earth
from the north</source>
        <extracomment>top left of the orbit view: two short lines, the view centred on Earth</extracomment>
        <translation>Terra
vista do norte</translation>
    </message>
    <message>
        <source>orbits to scale;
sizes and stars not</source>
        <extracomment>top right of the orbit view, where there is room (the large window): two short lines</extracomment>
        <translation>órbitas em escala;
tamanhos e estrelas não</translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right</extracomment>
        <translation>leste</translation>
    </message>
    <message>
        <source>Seen from above the Sun</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from above the Sun); the next part follows</extracomment>
        <translation>Visto de cima do Sol</translation>
    </message>
    <message>
        <source>Seen from Earth</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from Earth); the next part follows</extracomment>
        <translation>Visto da Terra</translation>
    </message>
    <message>
        <source>: the orbits of Earth and %1.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description when no position is shown (%1: the planet&apos;s name)</extracomment>
        <translation>: as órbitas da Terra e de %1.</translation>
    </message>
    <message numerus="yes">
        <source>: the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on the ring of stars.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description (%1: the angle as its field shows it, %2: how many earlier directions (the form follows it), %3: the planet&apos;s name)</extracomment>
        <translation>
            <numerusform>: a linha de visada da Terra passando por %3 aponta para %1 graus; %2 direção anterior marcada no anel de estrelas.</numerusform>
            <numerusform>: a linha de visada da Terra passando por %3 aponta para %1 graus; %2 direções anteriores marcadas no anel de estrelas.</numerusform>
        </translation>
    </message>
    <message>
        <source>an angle off the scale</source>
        <extracomment>stands for the angle in the orbit view&apos;s description when the angle field cannot show it</extracomment>
        <translation>um ângulo fora da escala</translation>
    </message>
</context>
<context>
    <name>TSkyWords</name>
    <message>
        <source>path of Mars on the sky</source>
        <extracomment>a screen reader&apos;s name of the sky view in the orbit window; no room limit</extracomment>
        <translation>caminho de Mars no céu</translation>
    </message>
    <message>
        <source>The real path of Mars on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %1 real and %2 model positions%3.</source>
        <extracomment>a screen reader&apos;s description of the sky view (%1: real positions, %2: model positions, %3: &quot;; &quot; and each station&apos;s date); no room limit</extracomment>
        <translation>O caminho real de Mars no céu, longitude na horizontal e latitude na vertical, ao lado do caminho do modelo circular na eclíptica; %1 posições reais e %2 do modelo%3.</translation>
    </message>
    <message>
        <source>On the sky: real (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)</extracomment>
        <translation>No céu: real (laranja) e modelo circular (vermelho); leste, movimento direto, →</translation>
    </message>
    <message>
        <source>; latitude at %1× the longitude scale</source>
        <extracomment>added to the sky view&apos;s caption when latitude is drawn stretched (%1: how many times, a number)</extracomment>
        <translation>; latitude a %1× a escala da longitude</translation>
    </message>
    <message>
        <source>On the sky: Mars&apos;s real path (orange; the real sky covers Mars only) and %1&apos;s circular model (red); east →</source>
        <extracomment>caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>No céu: caminho real de Mars (laranja; o céu real cobre só Mars) e modelo circular de %1 (vermelho); leste →</translation>
    </message>
    <message>
        <source> The real sky covers Mars only: the real path is Mars&apos;s, not %1&apos;s.</source>
        <extracomment>added to the sky view&apos;s spoken description when another planet is applied (%1: its name); no room limit</extracomment>
        <translation> O céu real cobre só Mars: o caminho real é o de Mars, não o de %1.</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <extracomment>error box text when the system gives the program no timer (the box adds the full stop)</extracomment>
        <translation>Não há temporizadores suficientes disponíveis</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>thousand km</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;r1 (thousand km)&quot;</extracomment>
        <translation>mil km</translation>
    </message>
    <message>
        <source>radians per day</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;w1 (radians per day)&quot;</extracomment>
        <translation>rad/dia</translation>
    </message>
    <message>
        <source>days</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;t_0 (days)&quot;</extracomment>
        <translation>dias</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;n_div (steps)&quot; (the number of the slider&apos;s steps)</extracomment>
        <translation>passos</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;tetay_min (degrees)&quot;</extracomment>
        <translation>graus</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;delay (ms)&quot; (milliseconds)</extracomment>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>mars::Pictures</name>
    <message>
        <source>The orbits</source>
        <extracomment>The title of the orbit view&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>As órbitas</translation>
    </message>
    <message>
        <source>The path on the sky</source>
        <extracomment>The title of the real sky&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>O caminho no céu</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <extracomment>A view&apos;s context menu (supervisor mode): print the worksheet, with a preview first.</extracomment>
        <translation>Imprimir folha de atividades…</translation>
    </message>
</context>
<context>
    <name>mars::TForm1</name>
    <message>
        <source>Language</source>
        <extracomment>title of the menu of languages (a right click on a page&apos;s free space, or Ctrl+Shift+L)
----------
the accessible name of the menu of languages; no room limit</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>planet preset</source>
        <extracomment>a screen reader&apos;s name of the planet list on the Supervisor page; no room limit</extracomment>
        <translation>planeta predefinido</translation>
    </message>
    <message>
        <source>Writes the series of the current parameters to a CSV file</source>
        <extracomment>a screen reader&apos;s description of &quot;Export…&quot; on the Supervisor page; no room limit</extracomment>
        <translation>Grava a série dos parâmetros atuais num arquivo CSV</translation>
    </message>
    <message>
        <source>opposition</source>
        <extracomment>a screen reader&apos;s name of the list of oppositions on the Supervisor page (Mars&apos;s and the outer planets&apos; events); no room limit</extracomment>
        <translation>oposição</translation>
    </message>
    <message>
        <source>date of the real sky, YYYY-MM-DD</source>
        <extracomment>a screen reader&apos;s name of the real sky&apos;s date field (keep YYYY-MM-DD: the format typed); no room limit</extracomment>
        <translation>data do céu real, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Opens the real sky beside the model, day t_0 on the date</source>
        <extracomment>a screen reader&apos;s description of &quot;Show&quot; on the Supervisor page (t_0 is the parameter&apos;s name); no room limit</extracomment>
        <translation>Abre o céu real ao lado do modelo, com o dia t_0 na data</translation>
    </message>
    <message>
        <source>Export the series</source>
        <extracomment>title of the file dialog of &quot;Export…&quot; on the Supervisor page</extracomment>
        <translation>Exportar a série</translation>
    </message>
    <message>
        <source>mars-series.csv</source>
        <extracomment>the file name the export proposes (keep .csv; letters, digits and - only)</extracomment>
        <translation>mars-serie.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: keep &quot;(*.csv)&quot;</extracomment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>the export&apos;s progress dialog, above its bar (about 40 characters)</extracomment>
        <translation>Exportando a série…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>the export&apos;s progress dialog&apos;s button, about 75 px at 8 pt</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1″</source>
        <extracomment>A figure in the real sky&apos;s list: the apparent diameter in arc seconds (%1).</extracomment>
        <translation>%1″</translation>
    </message>
    <message>
        <source>%1 AU</source>
        <extracomment>A figure in the real sky&apos;s list: the distance from Earth in astronomical units (%1).</extracomment>
        <translation>%1 AU</translation>
    </message>
    <message>
        <source>%1: %2 arc seconds, %3 AU at closest approach</source>
        <extracomment>What a screen reader says of a row of the real sky&apos;s list: the date (%1), the planet&apos;s apparent diameter in arc seconds (%2) and distance in AU (%3) when it comes closest to Earth.</extracomment>
        <translation>%1: %2 segundos de arco, %3 AU na maior aproximação</translation>
    </message>
    <message>
        <source>closest of its cycle</source>
        <extracomment>The mark of the closest event of its cycle in the real sky&apos;s list (for Mars the perihelic oppositions).</extracomment>
        <translation>a mais próxima do seu ciclo</translation>
    </message>
    <message>
        <source>%1; the closest of its cycle</source>
        <extracomment>Added to what a screen reader says of a row of the real sky&apos;s list (%1) for the closest of its cycle.</extracomment>
        <translation>%1; a mais próxima do seu ciclo</translation>
    </message>
    <message>
        <source>inferior conjunction</source>
        <extracomment>a screen reader&apos;s name of the list of events on the Supervisor page when the planet is an inner one (Mercury, Venus); no room limit</extracomment>
        <translation>conjunção inferior</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>Headers of the real sky&apos;s list of oppositions (its popup&apos;s columns): the date, the planet&apos;s apparent diameter and distance at closest approach, and a mark; short.</extracomment>
        <translation>data</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diâmetro</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distância</translation>
    </message>
    <message>
        <source>closest</source>
        <translation>mais próxima</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <extracomment>Supervisor page button (95 px wide): opens a lesson file.</extracomment>
        <translation>Abrir aula…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <extracomment>Supervisor page button (95 px wide): saves the page&apos;s settings as a lesson file.</extracomment>
        <translation>Salvar aula…</translation>
    </message>
    <message>
        <source>Opens a lesson file and applies it (Ctrl+Shift+O)</source>
        <extracomment>What a screen reader hears of &quot;Open lesson…&quot;.</extracomment>
        <translation>Abre um arquivo de aula e o aplica (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Saves this page&apos;s settings as a lesson file (Ctrl+S)</source>
        <extracomment>What a screen reader hears of &quot;Save lesson…&quot;.</extracomment>
        <translation>Salva as configurações desta página como arquivo de aula (Ctrl+S)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The error when a lesson file cannot be opened: %1 the file&apos;s name, %2 what is wrong (with its line and field).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The main window&apos;s title with a lesson open: %1 the program&apos;s name, %2 the lesson&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <extracomment>The title of the file dialog that saves a lesson.</extracomment>
        <translation>Salvar a aula</translation>
    </message>
    <message>
        <source>Lesson files (*.mars)</source>
        <extracomment>The file dialog&apos;s filter for lesson files.</extracomment>
        <translation>Arquivos de aula (*.mars)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>The title of the file dialog that opens a lesson.</extracomment>
        <translation>Abrir uma aula</translation>
    </message>
    <message>
        <source>Keep the trace of the animation</source>
        <extracomment>The chart&apos;s menu (a right click on it), a check item: the bubbles of the last animation stay on the chart</extracomment>
        <translation>Manter o rastro da animação</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <extracomment>The title of the worksheet&apos;s print preview.</extracomment>
        <translation>Imprimir folha de atividades</translation>
    </message>
</context>
<context>
    <name>mars::THelpWindow</name>
    <message>
        <source>Mars: help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Mars: ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>a screen reader&apos;s name of the help window; no room limit</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>a screen reader&apos;s name of the help&apos;s text; no room limit</extracomment>
        <translation>Texto da ajuda</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitView</name>
    <message>
        <source>orbit view</source>
        <extracomment>a screen reader&apos;s name of the orbit view; no room limit</extracomment>
        <translation>vista das órbitas</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitWindows</name>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>the orbit window&apos;s title</extracomment>
        <translation>Mars: as órbitas</translation>
    </message>
</context>
<context>
    <name>mars::TSkyPathView</name>
    <message>
        <source>path of %1 on the sky</source>
        <extracomment>The sky view&apos;s accessible name, for a planet other than Mars (%1).</extracomment>
        <translation>caminho de %1 no céu</translation>
    </message>
</context>
<context>
    <name>mars::Worksheet</name>
    <message>
        <source>%1 d</source>
        <extracomment>Days on the worksheet&apos;s table: %1 a number of days.</extracomment>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The worksheet&apos;s title when the lesson gives none.</extracomment>
        <translation>Mars em oposição</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>The worksheet&apos;s date line: %1 the date it is printed on.</extracomment>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Real sky from %1</source>
        <extracomment>After the printed date: %1 the real sky&apos;s date (day t_0).</extracomment>
        <translation>Céu real a partir de %1</translation>
    </message>
    <message>
        <source>Moment shown: %1</source>
        <extracomment>The worksheet&apos;s line on the moment the views show: %1 time, angle and diameter as the fields say them.</extracomment>
        <translation>Momento mostrado: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>The retrograde loop</source>
        <translation>O laço retrógrado</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>Column heads of the worksheet&apos;s table: the model&apos;s figures, and the real sky&apos;s.</extracomment>
        <translation>modelo circular</translation>
    </message>
    <message>
        <source>real sky</source>
        <translation>céu real</translation>
    </message>
    <message>
        <source>first station (days from opposition)</source>
        <extracomment>Rows of the worksheet&apos;s table.</extracomment>
        <translation>primeiro ponto estacionário (dias desde a oposição)</translation>
    </message>
    <message>
        <source>second station</source>
        <translation>segundo ponto estacionário</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <translation>retrógrado, dias</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>retrograde arc</source>
        <translation>arco retrógrado</translation>
    </message>
</context>
<context>
    <name>tk::Picture</name>
    <message>
        <source>this build writes no SVG</source>
        <translation>esta versão não grava SVG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>Imagens SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>The title of the Save picture dialog.</extracomment>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>A view&apos;s context menu: save the view as a PNG or SVG file.</extracomment>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>A view&apos;s context menu: put the view&apos;s picture on the clipboard.</extracomment>
        <translation>Copiar imagem</translation>
    </message>
</context>
<context>
    <name>tk::TChart</name>
    <message>
        <source>No points</source>
        <extracomment>a screen reader&apos;s description of a chart without points; no room limit</extracomment>
        <translation>Sem pontos</translation>
    </message>
    <message>
        <source>Points at %1</source>
        <extracomment>a screen reader&apos;s description of a chart&apos;s points (%1: their values, separated by commas); no room limit</extracomment>
        <translation>Pontos em %1</translation>
    </message>
</context>
</TS>
