<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Chart</name>
    <message>
        <source> (as a map: east on the right)</source>
        <translation> (como en un mapa: este a la derecha)</translation>
    </message>
</context>
<context>
    <name>Chart trace</name>
    <message>
        <source>day %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>opposition, %1</source>
        <translation>oposición, %1</translation>
    </message>
    <message>
        <source>station, %1</source>
        <translation>punto estacionario, %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how Mars is seen from Earth over the days around opposition: its direction and angular diameter, with Earth and Mars on circular, coplanar orbits.</source>
        <extracomment>--help: what the program does, below the usage line (wrapped at 79 characters by the help)</extracomment>
        <translation>Muestra cómo se ve Mars desde la Tierra en los días alrededor de la oposición: su dirección y su diámetro angular, con la Tierra y Mars en órbitas circulares y coplanarias.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>--help: the option --help (the help wraps its lines)</extracomment>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <extracomment>--help: the option --version</extracomment>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Shows the Supervisor page, which holds every parameter of the model, with its &quot;Change&quot; button.</source>
        <extracomment>--help: the option --supervisor (&quot;Change&quot; is the button&apos;s caption)</extracomment>
        <translation>Muestra la página Supervisor, que contiene todos los parámetros del modelo, con su botón &quot;Cambiar&quot;.</translation>
    </message>
    <message>
        <source>Writes the series as CSV to standard output, one row per slider position, and ends without a window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Escribe la serie en CSV en la salida estándar, una fila por posición del deslizador, y termina sin abrir ventana.</translation>
    </message>
    <message>
        <source>With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor page reads it.</source>
        <extracomment>--help: the option --set (%1: the parameters&apos; names with their units; keep NAME and VALUE, the option&apos;s words)</extracomment>
        <translation>Con --table: da al parámetro NAME (%1) el valor VALUE, leído como lo lee la página Supervisor.</translation>
    </message>
    <message>
        <source>The real sky from a planetary theory beside the model, day t_0 falling on DATE (an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; next: the next opposition from today): in the orbit window, as columns of --table, or as figures with --summary. Longitudes are geocentric ecliptic, equinox of date, light time taken off; the opposition is when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT).</source>
        <extracomment>--help: the option --real (keep DATE, next and the option names)</extracomment>
        <translation>El cielo real según una teoría planetaria junto al modelo, con el día t_0 en la fecha DATE (una oposición de Mars, en el calendario gregoriano proléptico, años 1000 a 3000; next: la próxima oposición a partir de hoy): en la ventana de las órbitas, como columnas de --table o como cifras con --summary. Las longitudes son eclípticas geocéntricas, equinoccio de la fecha, descontado el tiempo de luz; la oposición es el momento en que las longitudes aparentes del Sol y de Mars difieren en 180 grados (UT).</translation>
    </message>
    <message>
        <source>With --real: prints the stations, the retrograde days and arc and the diameter at opposition, real and in the circular model, and ends without a window.</source>
        <extracomment>--help: the option --summary</extracomment>
        <translation>Con --real: escribe los puntos estacionarios, los días y el arco de retrogradación y el diámetro en la oposición, reales y en el modelo circular, y termina sin abrir ventana.</translation>
    </message>
    <message>
        <source>Speaks the language CODE (%1) instead of the one the system or the window&apos;s choice gives.</source>
        <extracomment>--help: the option --lang (%1: the languages&apos; codes; keep CODE, the option&apos;s word)</extracomment>
        <translation>Usa el idioma CODE (%1) en lugar del que indica el sistema o la elección hecha en la ventana.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the argument)</extracomment>
        <translation>%1: argumento inesperado &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: --set goes with --table.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --set va con --table.</translation>
    </message>
    <message>
        <source>%1: --summary goes with --real.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary va con --real.</translation>
    </message>
    <message>
        <source>%1: --summary and --table go apart.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary y --table no van juntos.</translation>
    </message>
    <message>
        <source>%1: there is no language &apos;%2&apos; (%3).</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the code given, %3: the codes there are)</extracomment>
        <translation>%1: no existe el idioma &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1: %2 is not near an opposition of Mars; the nearest is %3.</source>
        <extracomment>a warning on the command line (%1: the program&apos;s name, %2: the date given, %3: the nearest opposition&apos;s date)</extracomment>
        <translation>%1: %2 no está cerca de una oposición de Mars; la más cercana es %3.</translation>
    </message>
    <message>
        <source>%1: --set needs NAME=VALUE, not &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: what followed --set; keep NAME=VALUE)</extracomment>
        <translation>%1: --set necesita NAME=VALUE, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: no parameter &apos;%2&apos; to set.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the parameter&apos;s name)</extracomment>
        <translation>%1: no hay ningún parámetro &apos;%2&apos; que fijar.</translation>
    </message>
    <message>
        <source>With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) instead of Mars&apos;s, the circular model with its preset, around its opposition (inferior conjunction for Mercury and Venus).</source>
        <translation>Con --summary: los bucles de NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus o Neptune) en lugar de los de Mars, en el modelo circular con sus valores predefinidos, alrededor de su oposición (conjunción inferior para Mercury y Venus).</translation>
    </message>
    <message>
        <source>%1: --planet goes with --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --planet va con --summary.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</source>
        <translation>&apos;%1&apos; no es un planeta de los predefinidos (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</translation>
    </message>
    <message>
        <source>Inferior conjunction of %1: %2 UT
</source>
        <extracomment>--summary --planet Mercury or Venus: the first line (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Conjunción inferior de %1: %2 UT
</translation>
    </message>
    <message>
        <source>Opposition of %1: %2 UT
</source>
        <extracomment>--summary --planet: the first line for an outer planet (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Oposición de %1: %2 UT
</translation>
    </message>
    <message>
        <source>%1: a lesson file opens in the window, not with --table or --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: un archivo de lección se abre en la ventana, no con --table ni --summary.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>write error</source>
        <extracomment>why standard output could not be written, when the system says nothing more</extracomment>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why standard output could not be written (%1: the system&apos;s own words)</extracomment>
        <translation>el disco está lleno (%1)</translation>
    </message>
    <message>
        <source>[... %1 characters ...]</source>
        <extracomment>stands for the middle of a very long value an error repeats (%1: its length in characters)</extracomment>
        <translation>[... %1 caracteres ...]</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: why)</extracomment>
        <translation>%1: no se puede escribir en la salida estándar: %2.</translation>
    </message>
</context>
<context>
    <name>Constellation</name>
    <message>
        <source>Andromeda</source>
        <translation>Andrómeda</translation>
    </message>
    <message>
        <source>Antlia</source>
        <translation>Máquina Neumática</translation>
    </message>
    <message>
        <source>Apus</source>
        <translation>Ave del Paraíso</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>Águila</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Altar</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Auriga</source>
        <translation>Auriga</translation>
    </message>
    <message>
        <source>Boötes</source>
        <translation>Boyero</translation>
    </message>
    <message>
        <source>Caelum</source>
        <translation>Cincel</translation>
    </message>
    <message>
        <source>Camelopardalis</source>
        <translation>Jirafa</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Canes Venatici</source>
        <translation>Lebreles</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>Can Mayor</translation>
    </message>
    <message>
        <source>Canis Minor</source>
        <translation>Can Menor</translation>
    </message>
    <message>
        <source>Capricornus</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>Quilla</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>Casiopea</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>Centauro</translation>
    </message>
    <message>
        <source>Cepheus</source>
        <translation>Cefeo</translation>
    </message>
    <message>
        <source>Cetus</source>
        <translation>Ballena</translation>
    </message>
    <message>
        <source>Chamaeleon</source>
        <translation>Camaleón</translation>
    </message>
    <message>
        <source>Circinus</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Columba</source>
        <translation>Paloma</translation>
    </message>
    <message>
        <source>Coma Berenices</source>
        <translation>Cabellera de Berenice</translation>
    </message>
    <message>
        <source>Corona Austrina</source>
        <translation>Corona Austral</translation>
    </message>
    <message>
        <source>Corona Borealis</source>
        <translation>Corona Boreal</translation>
    </message>
    <message>
        <source>Corvus</source>
        <translation>Cuervo</translation>
    </message>
    <message>
        <source>Crater</source>
        <translation>Copa</translation>
    </message>
    <message>
        <source>Crux</source>
        <translation>Cruz del Sur</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Delphinus</source>
        <translation>Delfín</translation>
    </message>
    <message>
        <source>Dorado</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Equuleus</source>
        <translation>Caballo Menor</translation>
    </message>
    <message>
        <source>Eridanus</source>
        <translation>Erídano</translation>
    </message>
    <message>
        <source>Fornax</source>
        <translation>Horno</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Grulla</translation>
    </message>
    <message>
        <source>Hercules</source>
        <translation>Hércules</translation>
    </message>
    <message>
        <source>Horologium</source>
        <translation>Reloj</translation>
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
        <translation>Indio</translation>
    </message>
    <message>
        <source>Lacerta</source>
        <translation>Lagarto</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Leo Minor</source>
        <translation>León Menor</translation>
    </message>
    <message>
        <source>Lepus</source>
        <translation>Liebre</translation>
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
        <translation>Microscopio</translation>
    </message>
    <message>
        <source>Monoceros</source>
        <translation>Unicornio</translation>
    </message>
    <message>
        <source>Musca</source>
        <translation>Mosca</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Escuadra</translation>
    </message>
    <message>
        <source>Octans</source>
        <translation>Octante</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <translation>Ofiuco</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>Orión</translation>
    </message>
    <message>
        <source>Pavo</source>
        <translation>Pavo</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Pegaso</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>Perseo</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Fénix</translation>
    </message>
    <message>
        <source>Pictor</source>
        <translation>Pintor</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Piscis Austrinus</source>
        <translation>Pez Austral</translation>
    </message>
    <message>
        <source>Puppis</source>
        <translation>Popa</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>Brújula</translation>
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
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Scorpius</source>
        <translation>Escorpio</translation>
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
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>Sextans</source>
        <translation>Sextante</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Telescopium</source>
        <translation>Telescopio</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Triangulum Australe</source>
        <translation>Triángulo Austral</translation>
    </message>
    <message>
        <source>Tucana</source>
        <translation>Tucán</translation>
    </message>
    <message>
        <source>Ursa Major</source>
        <translation>Osa Mayor</translation>
    </message>
    <message>
        <source>Ursa Minor</source>
        <translation>Osa Menor</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Volans</source>
        <translation>Pez Volador</translation>
    </message>
    <message>
        <source>Vulpecula</source>
        <translation>Zorra</translation>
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
        <translation>Movimiento retrógrado de Mars</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition, and why it turns back</source>
        <extracomment>the menu of applications&apos; tool tip for the program (the desktop entry&apos;s Comment); one line</extracomment>
        <translation>Mira cómo se mueve Mars en el cielo alrededor de la oposición y por qué retrocede</translation>
    </message>
    <message>
        <source>Mars;opposition;retrograde;orbit;planet;astronomy;</source>
        <extracomment>words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons, the last one too; the English words may stay beside yours)</extracomment>
        <translation>Mars;Marte;oposición;retrógrado;retrogradación;órbita;planeta;astronomía;</translation>
    </message>
    <message>
        <source>Supervisor Mode</source>
        <extracomment>the desktop entry&apos;s action that opens the program in supervisor mode, in the menu of applications</extracomment>
        <translation>Modo supervisor</translation>
    </message>
    <message>
        <source>Next Opposition in the Real Sky</source>
        <extracomment>the desktop entry&apos;s action that opens the real sky at the next opposition, in the menu of applications</extracomment>
        <translation>Próxima oposición en el cielo real</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition</source>
        <extracomment>the software centre&apos;s one-line summary of the program (AppStream summary); no full stop</extracomment>
        <translation>Mira cómo se mueve Mars en el cielo alrededor de la oposición</translation>
    </message>
    <message>
        <source>Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move on circular, coplanar orbits round the Sun; for every moment the program computes the direction in which Mars is seen and its angular diameter, exactly to the last digit shown.</source>
        <extracomment>the software centre&apos;s description of the program, first paragraph (AppStream description)</extracomment>
        <translation>Mars muestra cómo se ve Mars desde la Tierra en los días alrededor de la oposición. La Tierra y Mars se mueven en órbitas circulares y coplanarias alrededor del Sol; para cada momento, el programa calcula la dirección en la que se ve Mars y su diámetro angular, con exactitud hasta la última cifra mostrada.</translation>
    </message>
    <message>
        <source>A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards through opposition, and forwards again. Teachers can open every parameter of the model with the --supervisor option.</source>
        <extracomment>the software centre&apos;s description of the program, second paragraph (AppStream description); keep the option --supervisor as it is</extracomment>
        <translation>Un deslizador elige el momento y una gráfica muestra Mars como una burbuja roja sobre una escala de grados. Animar mueve el deslizador de modo que la burbuja dibuja el bucle retrógrado: hacia delante, hacia atrás pasando por la oposición y de nuevo hacia delante. Los profesores pueden abrir todos los parámetros del modelo con la opción --supervisor.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Axis Minimum Value must be &lt;= Maximum</source>
        <extracomment>error box text when an axis&apos; minimum is set above its maximum (the box adds the full stop)</extracomment>
        <translation>El valor mínimo del eje debe ser &lt;= máximo</translation>
    </message>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <extracomment>error box text when an axis&apos; maximum is set below its minimum (the box adds the full stop)</extracomment>
        <translation>El valor máximo del eje debe ser &gt;= mínimo</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <extracomment>error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds the full stop</extracomment>
        <translation>&apos;&apos;%1&apos;&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full stop</extracomment>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD, or next).</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the text given); &quot;next&quot; and YYYY-MM-DD are what the user types, keep them</extracomment>
        <translation>&apos;%1&apos; no es una fecha (YYYY-MM-DD, o next).</translation>
    </message>
    <message>
        <source>%1 is outside the years %2 to %3 the planetary theory covers.</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the date given, %2 and %3: the first and last year)</extracomment>
        <translation>%1 está fuera de los años %2 a %3 que abarca la teoría planetaria.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Chart</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Gráfica</translation>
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
        <translation>tiempo=</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>label on the Chart page, 19 px at 8 pt (up to the field after it)
----------
label on the Supervisor page, 19 px at 8 pt (up to the field after it)</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Angle=</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Ángulo=</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Angular diameter of Mars=</source>
        <extracomment>label on the Chart page, 129 px at 8 pt (up to the field after it)</extracomment>
        <translation>Diámetro angular de Mars=</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Planet Data</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Datos del planeta</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Radius of the Earth&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 125 px at 8 pt (up to the field after it)</extracomment>
        <translation>Radio de la órbita terrestre</translation>
    </message>
    <message>
        <source>thousand kilometers</source>
        <extracomment>label on the Supervisor page, 96 px at 8 pt (up to the field after it)</extracomment>
        <translation>miles de kilómetros</translation>
    </message>
    <message>
        <source>Radius of the Mars&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 122 px at 8 pt (up to the field after it)</extracomment>
        <translation>Radio de la órbita de Mars</translation>
    </message>
    <message>
        <source>w1=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w1=</translation>
    </message>
    <message>
        <source>per day</source>
        <extracomment>label on the Supervisor page, 37 px at 8 pt (up to the field after it)</extracomment>
        <translation>por día</translation>
    </message>
    <message>
        <source>w2=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w2=</translation>
    </message>
    <message>
        <source>Diameter of Mars </source>
        <extracomment>label on the Supervisor page, 85 px at 8 pt (up to the field after it)</extracomment>
        <translation>Diámetro de Mars </translation>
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
        <translation>Divisiones de tiempo=</translation>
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
        <translation>Retardo anim.=</translation>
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
        <translation>Cielo real</translation>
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
        <translation>Elige el momento mostrado, desde el inicio del intervalo de tiempo hasta su final</translation>
    </message>
    <message>
        <source>time, days</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tiempo, días</translation>
    </message>
    <message>
        <source>The moment shown, in days</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>El momento mostrado, en días</translation>
    </message>
    <message>
        <source>angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>ángulo, grados</translation>
    </message>
    <message>
        <source>The direction of Mars seen from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>La dirección de Mars vista desde la Tierra, en grados</translation>
    </message>
    <message>
        <source>angular diameter of Mars, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>diámetro angular de Mars, grados</translation>
    </message>
    <message>
        <source>How large Mars looks from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Lo grande que se ve Mars desde la Tierra, en grados</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of Mars</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Mueve el deslizador del inicio al final, de modo que la burbuja dibuja el movimiento aparente de Mars</translation>
    </message>
    <message>
        <source>Applies the parameters of this page</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Aplica los parámetros de esta página</translation>
    </message>
    <message>
        <source>radius of the Earth&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>radio de la órbita terrestre, miles de kilómetros</translation>
    </message>
    <message>
        <source>radius of the Mars&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>radio de la órbita de Mars, miles de kilómetros</translation>
    </message>
    <message>
        <source>w1, Earth&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w1, velocidad angular de la Tierra, radianes por día</translation>
    </message>
    <message>
        <source>w2, Mars&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w2, velocidad angular de Mars, radianes por día</translation>
    </message>
    <message>
        <source>Derived from w1 and the two radii</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Se deduce de w1 y de los dos radios</translation>
    </message>
    <message>
        <source>diameter of Mars, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>diámetro de Mars, miles de kilómetros</translation>
    </message>
    <message>
        <source>t_min, day at the start of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_min, día al inicio del deslizador</translation>
    </message>
    <message>
        <source>t_Max, day at the end of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_Max, día al final del deslizador</translation>
    </message>
    <message>
        <source>t_0, day of opposition</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_0, día de la oposición</translation>
    </message>
    <message>
        <source>tetay_min, lower end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_min, extremo inferior del eje vertical, grados</translation>
    </message>
    <message>
        <source>tetay_Max, upper end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_Max, extremo superior del eje vertical, grados</translation>
    </message>
    <message>
        <source>number of time divisions</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>número de divisiones de tiempo</translation>
    </message>
    <message>
        <source>animate delay, milliseconds</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>retardo de la animación, milisegundos</translation>
    </message>
    <message>
        <source>tetax_min, left end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_min, extremo izquierdo del eje horizontal, grados</translation>
    </message>
    <message>
        <source>tetax_Max, right end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_Max, extremo derecho del eje horizontal, grados</translation>
    </message>
    <message>
        <source>tetax_0, offset added to the angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_0, desplazamiento sumado al ángulo, grados</translation>
    </message>
    <message>
        <source>Angular diameter of %1=</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Diámetro angular de %1=</translation>
    </message>
    <message>
        <source>Radius of %1&apos;s orbit</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Radio de la órbita de %1</translation>
    </message>
    <message>
        <source>Diameter of %1 </source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Diámetro de %1 </translation>
    </message>
    <message>
        <source>%1 position Degree</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Posición de %1, grados</translation>
    </message>
    <message>
        <source>angular diameter of %1, degrees</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>diámetro angular de %1, grados</translation>
    </message>
    <message>
        <source>radius of %1&apos;s orbit, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>radio de la órbita de %1, miles de kilómetros</translation>
    </message>
    <message>
        <source>diameter of %1, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>diámetro de %1, miles de kilómetros</translation>
    </message>
    <message>
        <source>w2, %1&apos;s angular speed, radians per day</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>w2, velocidad angular de %1, radianes por día</translation>
    </message>
    <message>
        <source>The direction of %1 seen from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>La dirección de %1 vista desde la Tierra, en grados</translation>
    </message>
    <message>
        <source>How large %1 looks from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Lo grande que se ve %1 desde la Tierra, en grados</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of %1</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Mueve el deslizador del inicio al final, de modo que la burbuja dibuja el movimiento aparente de %1</translation>
    </message>
    <message>
        <source>Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth through %1 to the stars; orbits to scale, sizes and the stars&apos; distance not.
Click or Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.
F1: help, why %1 turns back.</source>
        <extracomment>tool tip of the orbit view on the Chart page (%1: the planet&apos;s name; lines break where the text breaks, about 60 characters a line)</extracomment>
        <translation>Por qué se forma el bucle: las órbitas vistas desde encima del Sol y la línea de visión desde la Tierra a través de %1 hacia las estrellas; órbitas a escala, tamaños y distancia de las estrellas no.
Clic o Ctrl+T: vista desde la Tierra. Doble clic o Ctrl+O: en una ventana propia, con leyenda.
F1: ayuda, por qué %1 retrocede.</translation>
    </message>
    <message>
        <source>%1 is not shown yet</source>
        <extracomment>a screen reader&apos;s description of the chart before a position is shown (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 aún no se muestra</translation>
    </message>
    <message>
        <source>%2 at an angle of %1 degrees</source>
        <extracomment>a screen reader&apos;s description of the chart&apos;s bubble (%1: the angle as its field shows it, %2: the planet&apos;s name); no room limit</extracomment>
        <translation>%2 en un ángulo de %1 grados</translation>
    </message>
    <message>
        <source>%1 off the scale</source>
        <extracomment>a screen reader&apos;s description of the chart when the bubble is off its scale (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 fuera de la escala</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mars at opposition: what you see</source>
        <extracomment>the help window&apos;s document title (the window&apos;s own title is &quot;Mars: help&quot;)</extracomment>
        <translation>Mars en oposición: lo que se ve</translation>
    </message>
    <message>
        <source>What you see</source>
        <extracomment>the help&apos;s main heading</extracomment>
        <translation>Lo que se ve</translation>
    </message>
    <message>
        <source>Earth and Mars go round the Sun on circles, in the same plane and the same
direction. Earth, on the inner circle, goes round faster. The program shows
in which direction Mars is seen from Earth, day by day, over the weeks around
&lt;b&gt;opposition&lt;/b&gt;: the day Earth passes between the Sun and Mars.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>La Tierra y Mars giran alrededor del Sol en círculos, en el mismo plano y en
el mismo sentido. La Tierra, en el círculo interior, gira más deprisa. El
programa muestra en qué dirección se ve Mars desde la Tierra, día a día,
durante las semanas alrededor de la &lt;b&gt;oposición&lt;/b&gt;: el día en que la
Tierra pasa entre el Sol y Mars.</translation>
    </message>
    <message>
        <source>Why Mars turns back: the loop</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Por qué Mars retrocede: el bucle</translation>
    </message>
    <message>
        <source>The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of sight from Earth through Mars, and the orange trail of Mars among the stars turning back.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Las órbitas vistas desde el norte, con el Sol en el centro: la Tierra en la órbita interior, Mars en la exterior, la línea de visión desde la Tierra a través de Mars y la estela naranja de Mars entre las estrellas, que da la vuelta.</translation>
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
        <translation>Casi siempre Mars avanza hacia el &lt;b&gt;este&lt;/b&gt; entre las estrellas (hacia la
derecha en la gráfica y abajo en el dibujo): gira alrededor del Sol y la
línea de visión desde la Tierra lo sigue. Alrededor de la oposición, la
Tierra, por la pista interior, &lt;b&gt;adelanta&lt;/b&gt; a Mars, como un corredor más
rápido que adelanta a uno más lento por una calle interior. Visto desde la
Tierra, que lo adelanta, Mars se queda atrás: su línea de visión gira hacia
el &lt;b&gt;oeste&lt;/b&gt; respecto a las estrellas durante unas diez semanas. Es el
&lt;b&gt;movimiento retrógrado&lt;/b&gt;. Los dos días en que Mars parece detenerse,
antes y después, son los &lt;b&gt;puntos estacionarios&lt;/b&gt;. En Mars no cambia
nada: el bucle es la vista desde una Tierra en movimiento.</translation>
    </message>
    <message>
        <source>The stars are so far away that the line of sight and the same direction
taken from the Sun (dashed in the drawing) point at the same star: the red
mark on the ring of stars is Mars&apos;s place among them, and the orange trail
is its path since the last &quot;Animate&quot;.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Las estrellas están tan lejos que la línea de visión y la misma dirección
tomada desde el Sol (a trazos en el dibujo) apuntan a la misma estrella: la
marca roja en el anillo de estrellas es el lugar de Mars entre ellas, y la
estela naranja es su camino desde el último &quot;Animar&quot;.</translation>
    </message>
    <message>
        <source>The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>El mismo momento visto con la Tierra fija en el centro: el Sol y Mars giran a su alrededor, y Mars dibuja su bucle.</translation>
    </message>
    <message>
        <source>Seen with Earth kept still at the centre, Mars traces a loop: this is the
same motion, drawn from the north with Earth held still. From Earth one sees
only the &lt;b&gt;direction&lt;/b&gt; of Mars, the red mark on the ring of stars; the loop&apos;s
in and out is Mars&apos;s &lt;b&gt;distance&lt;/b&gt; from Earth, which the sky does not show.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Visto con la Tierra quieta en el centro, Mars dibuja un bucle: es el mismo
movimiento, dibujado desde el norte con la Tierra inmóvil. Desde la Tierra
solo se ve la &lt;b&gt;dirección&lt;/b&gt; de Mars, la marca roja en el anillo de
estrellas; el acercamiento y alejamiento del bucle es la &lt;b&gt;distancia&lt;/b&gt; de
Mars a la Tierra, que el cielo no muestra.</translation>
    </message>
    <message>
        <source>The numbers</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Los números</translation>
    </message>
    <message>
        <source>&lt;b&gt;time=&lt;/b&gt;: the moment shown, in &lt;b&gt;days&lt;/b&gt; from the start of the
span; opposition is in the middle.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;tiempo=&lt;/b&gt;: el momento mostrado, en &lt;b&gt;días&lt;/b&gt; desde el inicio del
intervalo; la oposición está en el centro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angle=&lt;/b&gt;: the direction in which Mars is seen from Earth, in
&lt;b&gt;degrees&lt;/b&gt;, measured along the orbits&apos; plane from its direction at
opposition; it grows eastwards (to the right). Three decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ángulo=&lt;/b&gt;: la dirección en que se ve Mars desde la Tierra, en
&lt;b&gt;grados&lt;/b&gt;, medida en el plano de las órbitas a partir de su dirección en
la oposición; crece hacia el este (hacia la derecha). Tres decimales.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angular diameter of Mars=&lt;/b&gt;: how large Mars looks, in
&lt;b&gt;degrees&lt;/b&gt; (0.00496 degrees is about 18 seconds of arc); it is largest at
opposition, when Mars is nearest. Five decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Diámetro angular de Mars=&lt;/b&gt;: lo grande que se ve Mars, en &lt;b&gt;grados&lt;/b&gt;
(0.00496 grados son unos 18 segundos de arco); es máximo en la oposición,
cuando Mars está más cerca. Cinco decimales.</translation>
    </message>
    <message>
        <source>On the chart the red bubble marks the &lt;b&gt;angle&lt;/b&gt;; its size stays the
same: how large Mars looks is the number in the third field.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>En la gráfica, la burbuja roja marca el &lt;b&gt;ángulo&lt;/b&gt;; su tamaño no cambia:
lo grande que se ve Mars es el número del tercer campo.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Lo que el modelo deja fuera</translation>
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
        <translation>Las órbitas se dibujan como círculos en un mismo plano, cada planeta a
velocidad constante. Las órbitas reales son elipses, algo inclinadas entre
sí: el Mars real también se desplaza al norte y al sur, así que su camino en
el cielo es un bucle o un zigzag, no una línea, y las oposiciones reales
difieren en tamaño y fecha de una a otra (cada 15 o 17 años Mars se acerca
mucho más). En el dibujo las órbitas están a escala; los tamaños del Sol y
de los planetas y la distancia de las estrellas, no.</translation>
    </message>
    <message>
        <source>Using the program</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Uso del programa</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider&lt;/b&gt; picks the day: drag it, or use the arrow keys (one
step), Page Up and Page Down, Home and End.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;El deslizador&lt;/b&gt; elige el día: arrástralo o usa las flechas (un paso),
Re Pág y Av Pág, Inicio y Fin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animate&lt;/b&gt; (or Enter) runs the slider from start to end.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Animar&lt;/b&gt; (o Intro) mueve el deslizador del inicio al final.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The chart&lt;/b&gt;: drag a rectangle to the right with the left mouse
button to zoom in, to the left to go back; drag with the right button to
move the view.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;La gráfica&lt;/b&gt;: arrastra un rectángulo hacia la derecha con el botón
izquierdo del ratón para ampliar, hacia la izquierda para volver; arrastra
con el botón derecho para mover la vista.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The orbit view&lt;/b&gt; beside the chart: click it or press Ctrl+T to see
it from Earth; double-click it or press Ctrl+O for a large window of its own
with a legend.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;La vista de las órbitas&lt;/b&gt; junto a la gráfica: haz clic en ella o pulsa
Ctrl+T para verla desde la Tierra; haz doble clic o pulsa Ctrl+O para
abrirla en una ventana grande propia, con leyenda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;This help&lt;/b&gt;: F1. Ctrl+Plus and Ctrl+Minus make the text larger and
smaller; Escape closes it.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Esta ayuda&lt;/b&gt;: F1. Ctrl+Más y Ctrl+Menos agrandan y reducen el texto;
Escape la cierra.</translation>
    </message>
    <message>
        <source>Three lessons come with the program; a link opens one in the main window,
as a teacher&apos;s lesson file would:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars at opposition&lt;/a&gt; (the program&apos;s own
start), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;two real oppositions, 2027 and
2035&lt;/a&gt; (Mars far from the Sun and near it, beside the model), and
&lt;a href=&quot;lesson:inner-planet&quot;&gt;an inner planet, Venus&lt;/a&gt;.</source>
        <extracomment>a paragraph of the help with links to the lessons that come with the program (HTML: keep each &lt;a href&gt; and its lesson: address as they are; translate the links&apos; words); the window wraps the lines</extracomment>
        <translation>Con el programa vienen tres lecciones; un enlace abre una en la ventana
principal, como lo haría el archivo de lección de un profesor:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars en oposición&lt;/a&gt; (el inicio habitual del
programa), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;dos oposiciones reales, 2027 y
2035&lt;/a&gt; (Mars lejos del Sol y cerca de él, junto al modelo) y
&lt;a href=&quot;lesson:inner-planet&quot;&gt;un planeta interior, Venus&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>HelpActivities</name>
    <message>
        <source>Activities</source>
        <extracomment>the activities&apos; heading</extracomment>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Three short tasks for a lesson. The numbers below are the program&apos;s own,
worked out from the parameters applied, so they stay right when the
parameters change. Each task&apos;s link opens its lesson.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>Tres actividades breves para una clase. Los números de abajo son los del propio
programa, calculados a partir de los parámetros aplicados, así que siguen siendo
correctos cuando cambian los parámetros. El enlace de cada actividad abre su lección.</translation>
    </message>
    <message>
        <source>1. Step to the first station: what is Earth doing now?</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>1. Avanza hasta el primer punto estacionario: ¿qué hace la Tierra en ese momento?</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; move the slider until &lt;b&gt;time=&lt;/b&gt; shows about %1
(position %2 of the slider; the arrow keys move it one step). On the chart
the bubble stops there and turns back to the left. Now look at the orbit
view.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Qué hacer:&lt;/b&gt; mueve el deslizador hasta que &lt;b&gt;tiempo=&lt;/b&gt; muestre unos %1
(posición %2 del deslizador; las flechas lo mueven un paso). En la gráfica,
la burbuja se detiene ahí y vuelve hacia la izquierda. Mira ahora la vista
de las órbitas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; Earth is %3 days before opposition, catching up
with Mars on the inside track. The line of sight from Earth to Mars stops
turning east: Earth&apos;s own motion now turns it west as fast as Mars&apos;s motion
turns it east. Mars goes back for %4 days, to the second station at
time= %5, with opposition in the middle, at time= %6.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Qué observar:&lt;/b&gt; faltan %3 días para la oposición y la Tierra va alcanzando
a Mars por la órbita interior. La línea de visión de la Tierra a Mars deja de
girar hacia el este: el propio movimiento de la Tierra la hace girar ahora hacia el oeste
tan deprisa como el movimiento de Mars la hace girar hacia el este. Mars retrocede durante
%4 días, hasta el segundo punto estacionario en tiempo= %5, con la oposición en medio, en tiempo= %6.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Open the lesson: the default opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Abrir la lección: la oposición predeterminada&lt;/a&gt;</translation>
    </message>
    <message>
        <source>2. Compare the retrograde arc of the model with the real sky of 2027 and 2035</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>2. Compara el arco retrógrado del modelo con el cielo real de 2027 y de 2035</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, pick the opposition of 2027 in
the &quot;Real sky&quot; list and press &quot;Show&quot;: the orbit window shows the real path
of Mars on the sky below the model&apos;s. Then do the same for the opposition of
2035.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Qué hacer:&lt;/b&gt; en el modo supervisor, elige la oposición de 2027 en
la lista &quot;Cielo real&quot; y pulsa &quot;Mostrar&quot;: la ventana de las órbitas muestra el camino real
de Mars en el cielo, debajo del camino del modelo. Después haz lo mismo con la oposición de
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
        <translation>&lt;b&gt;Qué observar:&lt;/b&gt; el Mars del modelo retrocede %7 grados en %8
días. El Mars real retrocede %9 grados en %10 días alrededor de su oposición
del %11, cuando está lejos del Sol (oposición afélica), y %12 grados en %13 días
alrededor del %14, cuando está cerca del Sol y de la Tierra (oposición perihélica) y se ve más grande:
%15 frente a %16 segundos de arco. Los círculos del modelo dan el mismo bucle en
cada oposición. Las órbitas reales son elipses: cerca del Sol Mars se mueve
más deprisa, así que la Tierra lo adelanta en menos tiempo y el bucle es más corto.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Open the lesson: an aphelic (2027) and a perihelic (2035) opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Abrir la lección: una oposición afélica (2027) y una perihélica (2035)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>3. Find the synodic period from two loops</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>3. Halla el período sinódico a partir de dos bucles</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, set t_Max to %17 and n_div to
the same number (one day a step), press &quot;Change&quot;, then &quot;Animate&quot;. The slider
now passes two loops. For each loop read &lt;b&gt;time=&lt;/b&gt; at its middle, where
the bubble goes back fastest: that is the opposition. The difference of the
two times is the &lt;b&gt;synodic period&lt;/b&gt;, the time from one opposition to the
next.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Qué hacer:&lt;/b&gt; en el modo supervisor, pon t_Max en %17 y n_div en
el mismo número (un día por paso), pulsa &quot;Cambiar&quot; y después &quot;Animar&quot;. El deslizador
recorre ahora dos bucles. En cada bucle, lee &lt;b&gt;tiempo=&lt;/b&gt; en su centro, donde
la burbuja retrocede más deprisa: esa es la oposición. La diferencia entre los
dos tiempos es el &lt;b&gt;período sinódico&lt;/b&gt;, el tiempo que va de una oposición a la
siguiente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the oppositions fall at time= %6 and about
time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:
each day it gains w1 - w2 radians (its angular speed less Mars&apos;s), and
2 pi / (w1 - w2) = %19 days.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Qué observar:&lt;/b&gt; las oposiciones caen en tiempo= %6 y hacia
tiempo= %18: con %19 días de diferencia. En ese tiempo la Tierra le saca una vuelta entera a Mars:
cada día gana w1 - w2 radianes (su velocidad angular menos la de Mars), y
2 pi / (w1 - w2) = %19 días.</translation>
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
        <translation>día %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angle as its field shows it); no room limit</extracomment>
        <translation>ángulo %1 grados</translation>
    </message>
    <message>
        <source>angular diameter %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit</extracomment>
        <translation>diámetro angular %1 grados</translation>
    </message>
    <message>
        <source>Animation ended: %1.</source>
        <extracomment>announced when an animation ends (%1: the moment it ended on, &quot;day 200, angle ...&quot;); no room limit</extracomment>
        <translation>Animación terminada: %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>announced after the slider moved (%1: the moment, &quot;day 64, angle ...&quot;): the sentence&apos;s full stop</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Animation started.</source>
        <extracomment>announced when an animation starts; no room limit</extracomment>
        <translation>Animación iniciada.</translation>
    </message>
</context>
<context>
    <name>OrbitLegend</name>
    <message>
        <source>the Sun</source>
        <extracomment>legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)</extracomment>
        <translation>el Sol</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>legend of the orbit window, beside a disc: Earth</extracomment>
        <translation>la Tierra</translation>
    </message>
    <message>
        <source>Earth&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle: Earth&apos;s orbit</extracomment>
        <translation>órbita de la Tierra</translation>
    </message>
    <message>
        <source>%1&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle (%1: the planet&apos;s name)</extracomment>
        <translation>órbita de %1</translation>
    </message>
    <message>
        <source>line of sight, from Earth through %1</source>
        <extracomment>legend of the orbit window, beside an arrow (%1: the planet&apos;s name)</extracomment>
        <translation>línea de visión, desde la Tierra a través de %1</translation>
    </message>
    <message>
        <source>the same direction from the Sun</source>
        <extracomment>legend of the orbit window, beside a dashed line</extracomment>
        <translation>la misma dirección desde el Sol</translation>
    </message>
    <message>
        <source>%1&apos;s loop round Earth</source>
        <extracomment>legend of the orbit window seen from Earth, beside a line (%1: the planet&apos;s name)</extracomment>
        <translation>bucle de %1 alrededor de la Tierra</translation>
    </message>
    <message>
        <source>the fixed stars</source>
        <extracomment>legend of the orbit window, beside a dotted circle</extracomment>
        <translation>las estrellas fijas</translation>
    </message>
    <message>
        <source>%1 among the stars</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (%1: the planet&apos;s name)</extracomment>
        <translation>%1 entre las estrellas</translation>
    </message>
    <message>
        <source>its trail among the stars</source>
        <extracomment>legend of the orbit window, beside a line on the ring</extracomment>
        <translation>su estela entre las estrellas</translation>
    </message>
    <message>
        <source>angle 0 of the chart</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (&quot;0&quot; is the number, keep it)</extracomment>
        <translation>ángulo 0 de la gráfica</translation>
    </message>
    <message>
        <source>Not to scale: the sizes of the Sun and the planets, and the stars&apos; distance (they are far beyond the ring). The orbits are to scale.</source>
        <extracomment>below the orbit window&apos;s legend (about 14 em wide, wraps), and the end of the orbit view&apos;s spoken description</extracomment>
        <translation>Sin escala: los tamaños del Sol y de los planetas, y la distancia de las estrellas (están mucho más allá del anillo). Las órbitas están a escala.</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>a screen reader&apos;s name of the orbit window&apos;s legend; no room limit</extracomment>
        <translation>leyenda</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>The box shown while the series is exported (one line).</extracomment>
        <translation>Exportando la serie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The export box&apos;s button that stops it.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the orbits&apos; window and the help.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>What a screen reader says of the orbits&apos; window.</extracomment>
        <translation>Mars: las órbitas</translation>
    </message>
    <message>
        <source>orbit view</source>
        <extracomment>What a screen reader says of the orbits&apos; drawing in its window.</extracomment>
        <translation>vista de las órbitas</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>What a screen reader says of the list of what the drawing shows.</extracomment>
        <translation>leyenda</translation>
    </message>
    <message>
        <source>Mars: help</source>
        <extracomment>What a screen reader says of the help window.</extracomment>
        <translation>Mars: ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader says of the help&apos;s text.</extracomment>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>How Mars is seen from Earth around opposition: its retrograde loop, to the last digit.</source>
        <extracomment>The page&apos;s description for search engines and the installed app (one sentence).</extracomment>
        <translation>Cómo se ve Mars desde la Tierra alrededor de la oposición: su bucle retrógrado, hasta la última cifra.</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The installed app&apos;s name.</extracomment>
        <translation>Mars en oposición</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why a file could not be written (%1: the system&apos;s own words), after &quot;Cannot write &lt;path&gt;: &quot;</extracomment>
        <translation>el disco está lleno (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>error box text (%1: the file&apos;s path, %2: why); the box adds the full stop</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>writing stopped</source>
        <extracomment>why a file could not be written: the export stopped (after &quot;Cannot write &lt;path&gt;: &quot;)</extracomment>
        <translation>se detuvo la escritura</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings</source>
        <translation>%1: no se puede leer el archivo de configuración; se deja como está y el programa arranca con su propia configuración</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>On the sky: %1&apos;s real path (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view for another planet&apos;s real sky (%1: its name), one line of about 80 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>En el cielo: camino real de %1 (naranja) y modelo circular (rojo); este, movimiento directo, →</translation>
    </message>
    <message>
        <source>The real path of %1 on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %2 real and %3 model positions%4.</source>
        <translation>El camino real de %1 en el cielo, longitud en horizontal y latitud en vertical, junto al camino del modelo circular en la eclíptica; %2 posiciones reales y %3 del modelo%4.</translation>
    </message>
    <message>
        <source>As a map: east on the right</source>
        <translation>Como en un mapa: este a la derecha</translation>
    </message>
    <message>
        <source>Facing south, northern hemisphere: east on the left</source>
        <translation>Mirando al sur, hemisferio norte: este a la izquierda</translation>
    </message>
    <message>
        <source>Facing north, southern hemisphere: east on the right, north down</source>
        <translation>Mirando al norte, hemisferio sur: este a la derecha, norte abajo</translation>
    </message>
    <message>
        <source>Facing south (northern hemisphere): real (orange), circular model (red); east, direct motion, ←</source>
        <translation>Mirando al sur (hemisferio norte): real (naranja), modelo circular (rojo); este, movimiento directo, ←</translation>
    </message>
    <message>
        <source>Facing north (southern hemisphere): real (orange), circular model (red); east, direct motion, →; north down</source>
        <translation>Mirando al norte (hemisferio sur): real (naranja), modelo circular (rojo); este, movimiento directo, →; norte abajo</translation>
    </message>
    <message>
        <source> Drawn as seen facing south from the northern hemisphere: east on the left, north up.</source>
        <translation> Dibujado como se ve mirando al sur desde el hemisferio norte: este a la izquierda, norte arriba.</translation>
    </message>
    <message>
        <source> Drawn as seen facing north from the southern hemisphere: east on the right, north down.</source>
        <translation> Dibujado como se ve mirando al norte desde el hemisferio sur: este a la derecha, norte abajo.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>the sky view&apos;s corner: the planet, the constellation it is in</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source> %1 is in %2; the stars to magnitude 5 are drawn behind the paths.</source>
        <translation> %1 está en la constelación de %2; las estrellas hasta la magnitud 5 se dibujan detrás de los caminos.</translation>
    </message>
</context>
<context>
    <name>SkyMarks</name>
    <message>
        <source>Jan %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 ene</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 feb</translation>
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
        <translation>%1 may</translation>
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
        <translation>%1 sept</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 oct</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 nov</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 dic</translation>
    </message>
    <message>
        <source>station %1</source>
        <extracomment>beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)</extracomment>
        <translation>punto estacionario %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Opposition of Mars: %1 UT</source>
        <extracomment>--summary&apos;s first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Oposición de Mars: %1 UT</translation>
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
        <translation>primer punto estacionario</translation>
    </message>
    <message>
        <source>second station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>segundo punto estacionario</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>retrógrado, días</translation>
    </message>
    <message>
        <source>retrograde arc, degrees</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>arco retrógrado, grados</translation>
    </message>
    <message>
        <source>diameter at opposition, &quot;</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>diámetro en la oposición, &quot;</translation>
    </message>
    <message>
        <source>%1 (%2 d)</source>
        <extracomment>--summary: the model&apos;s date of a station and its day counted from opposition (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)</extracomment>
        <translation>%1 (%2 d)</translation>
    </message>
    <message>
        <source>diameter at conjunction, &quot;</source>
        <extracomment>--summary --planet Mercury or Venus: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>diámetro en la conjunción, &quot;</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <extracomment>error box text for an error of no known kind</extracomment>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TOrbitWords</name>
    <message>
        <source>Sun
from the north</source>
        <extracomment>top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun</extracomment>
        <translation>Sol
desde el norte</translation>
    </message>
    <message>
        <source>Earth
from the north</source>
        <extracomment>top left of the orbit view: two short lines, the view centred on Earth</extracomment>
        <translation>Tierra
desde el norte</translation>
    </message>
    <message>
        <source>orbits to scale;
sizes and stars not</source>
        <extracomment>top right of the orbit view, where there is room (the large window): two short lines</extracomment>
        <translation>órbitas a escala;
tamaños y estrellas no</translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right</extracomment>
        <translation>este</translation>
    </message>
    <message>
        <source>Seen from above the Sun</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from above the Sun); the next part follows</extracomment>
        <translation>Visto desde encima del Sol</translation>
    </message>
    <message>
        <source>Seen from Earth</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from Earth); the next part follows</extracomment>
        <translation>Visto desde la Tierra</translation>
    </message>
    <message>
        <source>: the orbits of Earth and %1.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description when no position is shown (%1: the planet&apos;s name)</extracomment>
        <translation>: las órbitas de la Tierra y de %1.</translation>
    </message>
    <message numerus="yes">
        <source>: the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on the ring of stars.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description (%1: the angle as its field shows it, %2: how many earlier directions (the form follows it), %3: the planet&apos;s name)</extracomment>
        <translation>
            <numerusform>: la línea de visión desde la Tierra a través de %3 apunta a %1 grados; %2 dirección anterior marcada en el anillo de estrellas.</numerusform>
            <numerusform>: la línea de visión desde la Tierra a través de %3 apunta a %1 grados; %2 direcciones anteriores marcadas en el anillo de estrellas.</numerusform>
        </translation>
    </message>
    <message>
        <source>an angle off the scale</source>
        <extracomment>stands for the angle in the orbit view&apos;s description when the angle field cannot show it</extracomment>
        <translation>un ángulo fuera de la escala</translation>
    </message>
</context>
<context>
    <name>TSkyWords</name>
    <message>
        <source>path of Mars on the sky</source>
        <extracomment>a screen reader&apos;s name of the sky view in the orbit window; no room limit</extracomment>
        <translation>camino de Mars en el cielo</translation>
    </message>
    <message>
        <source>The real path of Mars on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %1 real and %2 model positions%3.</source>
        <extracomment>a screen reader&apos;s description of the sky view (%1: real positions, %2: model positions, %3: &quot;; &quot; and each station&apos;s date); no room limit</extracomment>
        <translation>El camino real de Mars en el cielo, longitud en horizontal y latitud en vertical, junto al camino del modelo circular en la eclíptica; %1 posiciones reales y %2 del modelo%3.</translation>
    </message>
    <message>
        <source>On the sky: real (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)</extracomment>
        <translation>En el cielo: real (naranja) y modelo circular (rojo); este, movimiento directo, →</translation>
    </message>
    <message>
        <source>; latitude at %1× the longitude scale</source>
        <extracomment>added to the sky view&apos;s caption when latitude is drawn stretched (%1: how many times, a number)</extracomment>
        <translation>; latitud a %1× la escala de longitud</translation>
    </message>
    <message>
        <source>On the sky: Mars&apos;s real path (orange; the real sky covers Mars only) and %1&apos;s circular model (red); east →</source>
        <extracomment>caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>En el cielo: camino real de Mars (naranja; el cielo real solo abarca Mars) y modelo circular de %1 (rojo); este →</translation>
    </message>
    <message>
        <source> The real sky covers Mars only: the real path is Mars&apos;s, not %1&apos;s.</source>
        <extracomment>added to the sky view&apos;s spoken description when another planet is applied (%1: its name); no room limit</extracomment>
        <translation> El cielo real solo abarca Mars: el camino real es el de Mars, no el de %1.</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <extracomment>error box text when the system gives the program no timer (the box adds the full stop)</extracomment>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>thousand km</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;r1 (thousand km)&quot;</extracomment>
        <translation>miles de km</translation>
    </message>
    <message>
        <source>radians per day</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;w1 (radians per day)&quot;</extracomment>
        <translation>rad/día</translation>
    </message>
    <message>
        <source>days</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;t_0 (days)&quot;</extracomment>
        <translation>días</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;n_div (steps)&quot; (the number of the slider&apos;s steps)</extracomment>
        <translation>pasos</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;tetay_min (degrees)&quot;</extracomment>
        <translation>grados</translation>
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
        <translation>Las órbitas</translation>
    </message>
    <message>
        <source>The path on the sky</source>
        <extracomment>The title of the real sky&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>El camino en el cielo</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <extracomment>A view&apos;s context menu (supervisor mode): print the worksheet, with a preview first.</extracomment>
        <translation>Imprimir ficha…</translation>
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
        <translation>Escribe la serie de los parámetros actuales en un archivo CSV</translation>
    </message>
    <message>
        <source>opposition</source>
        <extracomment>a screen reader&apos;s name of the list of oppositions on the Supervisor page (Mars&apos;s and the outer planets&apos; events); no room limit</extracomment>
        <translation>oposición</translation>
    </message>
    <message>
        <source>date of the real sky, YYYY-MM-DD</source>
        <extracomment>a screen reader&apos;s name of the real sky&apos;s date field (keep YYYY-MM-DD: the format typed); no room limit</extracomment>
        <translation>fecha del cielo real, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Opens the real sky beside the model, day t_0 on the date</source>
        <extracomment>a screen reader&apos;s description of &quot;Show&quot; on the Supervisor page (t_0 is the parameter&apos;s name); no room limit</extracomment>
        <translation>Abre el cielo real junto al modelo, con el día t_0 en la fecha</translation>
    </message>
    <message>
        <source>Export the series</source>
        <extracomment>title of the file dialog of &quot;Export…&quot; on the Supervisor page</extracomment>
        <translation>Exportar la serie</translation>
    </message>
    <message>
        <source>mars-series.csv</source>
        <extracomment>the file name the export proposes (keep .csv; letters, digits and - only)</extracomment>
        <translation>mars-serie.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: keep &quot;(*.csv)&quot;</extracomment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>the export&apos;s progress dialog, above its bar (about 40 characters)</extracomment>
        <translation>Exportando la serie…</translation>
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
        <translation>%1: %2 segundos de arco, %3 AU en la máxima aproximación</translation>
    </message>
    <message>
        <source>closest of its cycle</source>
        <extracomment>The mark of the closest event of its cycle in the real sky&apos;s list (for Mars the perihelic oppositions).</extracomment>
        <translation>la más cercana de su ciclo</translation>
    </message>
    <message>
        <source>%1; the closest of its cycle</source>
        <extracomment>Added to what a screen reader says of a row of the real sky&apos;s list (%1) for the closest of its cycle.</extracomment>
        <translation>%1; la más cercana de su ciclo</translation>
    </message>
    <message>
        <source>inferior conjunction</source>
        <extracomment>a screen reader&apos;s name of the list of events on the Supervisor page when the planet is an inner one (Mercury, Venus); no room limit</extracomment>
        <translation>conjunción inferior</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>Headers of the real sky&apos;s list of oppositions (its popup&apos;s columns): the date, the planet&apos;s apparent diameter and distance at closest approach, and a mark; short.</extracomment>
        <translation>fecha</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distancia</translation>
    </message>
    <message>
        <source>closest</source>
        <translation>más cercana</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <extracomment>Supervisor page button (95 px wide): opens a lesson file.</extracomment>
        <translation>Abrir lección…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <extracomment>Supervisor page button (95 px wide): saves the page&apos;s settings as a lesson file.</extracomment>
        <translation>Guardar lección…</translation>
    </message>
    <message>
        <source>Opens a lesson file and applies it (Ctrl+Shift+O)</source>
        <extracomment>What a screen reader hears of &quot;Open lesson…&quot;.</extracomment>
        <translation>Abre un archivo de lección y lo aplica (Ctrl+Mayús+O)</translation>
    </message>
    <message>
        <source>Saves this page&apos;s settings as a lesson file (Ctrl+S)</source>
        <extracomment>What a screen reader hears of &quot;Save lesson…&quot;.</extracomment>
        <translation>Guarda la configuración de esta página como archivo de lección (Ctrl+S)</translation>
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
        <translation>Guardar la lección</translation>
    </message>
    <message>
        <source>Lesson files (*.mars)</source>
        <extracomment>The file dialog&apos;s filter for lesson files.</extracomment>
        <translation>Archivos de lección (*.mars)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>The title of the file dialog that opens a lesson.</extracomment>
        <translation>Abrir una lección</translation>
    </message>
    <message>
        <source>Keep the trace of the animation</source>
        <extracomment>The chart&apos;s menu (a right click on it), a check item: the bubbles of the last animation stay on the chart</extracomment>
        <translation>Conservar el rastro de la animación</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <extracomment>The title of the worksheet&apos;s print preview.</extracomment>
        <translation>Imprimir la ficha de trabajo</translation>
    </message>
</context>
<context>
    <name>mars::THelpWindow</name>
    <message>
        <source>Mars: help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Mars: ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>a screen reader&apos;s name of the help window; no room limit</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>a screen reader&apos;s name of the help&apos;s text; no room limit</extracomment>
        <translation>Texto de la ayuda</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitView</name>
    <message>
        <source>orbit view</source>
        <extracomment>a screen reader&apos;s name of the orbit view; no room limit</extracomment>
        <translation>vista de las órbitas</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitWindows</name>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>the orbit window&apos;s title</extracomment>
        <translation>Mars: las órbitas</translation>
    </message>
</context>
<context>
    <name>mars::TSkyPathView</name>
    <message>
        <source>path of %1 on the sky</source>
        <extracomment>The sky view&apos;s accessible name, for a planet other than Mars (%1).</extracomment>
        <translation>camino de %1 en el cielo</translation>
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
        <translation>Mars en oposición</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>The worksheet&apos;s date line: %1 the date it is printed on.</extracomment>
        <translation>Impresa el %1</translation>
    </message>
    <message>
        <source>Real sky from %1</source>
        <extracomment>After the printed date: %1 the real sky&apos;s date (day t_0).</extracomment>
        <translation>Cielo real del %1</translation>
    </message>
    <message>
        <source>Moment shown: %1</source>
        <extracomment>The worksheet&apos;s line on the moment the views show: %1 time, angle and diameter as the fields say them.</extracomment>
        <translation>Momento mostrado: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>The retrograde loop</source>
        <translation>El bucle retrógrado</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>Column heads of the worksheet&apos;s table: the model&apos;s figures, and the real sky&apos;s.</extracomment>
        <translation>modelo circular</translation>
    </message>
    <message>
        <source>real sky</source>
        <translation>cielo real</translation>
    </message>
    <message>
        <source>first station (days from opposition)</source>
        <extracomment>Rows of the worksheet&apos;s table.</extracomment>
        <translation>primer punto estacionario (días desde la oposición)</translation>
    </message>
    <message>
        <source>second station</source>
        <translation>segundo punto estacionario</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <translation>retrógrado, días</translation>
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
        <translation>esta versión no escribe SVG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>The title of the Save picture dialog.</extracomment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>A view&apos;s context menu: save the view as a PNG or SVG file.</extracomment>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>A view&apos;s context menu: put the view&apos;s picture on the clipboard.</extracomment>
        <translation>Copiar imagen</translation>
    </message>
</context>
<context>
    <name>tk::TChart</name>
    <message>
        <source>No points</source>
        <extracomment>a screen reader&apos;s description of a chart without points; no room limit</extracomment>
        <translation>Sin puntos</translation>
    </message>
    <message>
        <source>Points at %1</source>
        <extracomment>a screen reader&apos;s description of a chart&apos;s points (%1: their values, separated by commas); no room limit</extracomment>
        <translation>Puntos en %1</translation>
    </message>
</context>
</TS>
