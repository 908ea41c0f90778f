<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Chart</name>
    <message>
        <source> (as a map: east on the right)</source>
        <translation> (wie eine Landkarte: Osten rechts)</translation>
    </message>
</context>
<context>
    <name>Chart trace</name>
    <message>
        <source>day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>opposition, %1</source>
        <translation>Opposition, %1</translation>
    </message>
    <message>
        <source>station, %1</source>
        <translation>Stillstand, %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how Mars is seen from Earth over the days around opposition: its direction and angular diameter, with Earth and Mars on circular, coplanar orbits.</source>
        <extracomment>--help: what the program does, below the usage line (wrapped at 79 characters by the help)</extracomment>
        <translation>Zeigt, wie Mars in den Tagen um die Opposition von der Erde aus gesehen wird: seine Richtung und seinen scheinbaren Durchmesser, mit Erde und Mars auf kreisförmigen Bahnen in einer Ebene.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>--help: the option --help (the help wraps its lines)</extracomment>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <extracomment>--help: the option --version</extracomment>
        <translation>Zeigt die Version des Programms und endet.</translation>
    </message>
    <message>
        <source>Shows the Supervisor page, which holds every parameter of the model, with its &quot;Change&quot; button.</source>
        <extracomment>--help: the option --supervisor (&quot;Change&quot; is the button&apos;s caption)</extracomment>
        <translation>Zeigt die Betreuer-Seite mit allen Parametern des Modells und ihrer Schaltfläche „Ändern“.</translation>
    </message>
    <message>
        <source>Writes the series as CSV to standard output, one row per slider position, and ends without a window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Schreibt die Reihe als CSV auf die Standardausgabe, eine Zeile je Stellung des Schiebereglers, und endet ohne Fenster.</translation>
    </message>
    <message>
        <source>With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor page reads it.</source>
        <extracomment>--help: the option --set (%1: the parameters&apos; names with their units; keep NAME and VALUE, the option&apos;s words)</extracomment>
        <translation>Mit --table: gibt dem Parameter NAME (%1) den Wert VALUE, gelesen wie auf der Betreuer-Seite.</translation>
    </message>
    <message>
        <source>The real sky from a planetary theory beside the model, day t_0 falling on DATE (an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; next: the next opposition from today): in the orbit window, as columns of --table, or as figures with --summary. Longitudes are geocentric ecliptic, equinox of date, light time taken off; the opposition is when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT).</source>
        <extracomment>--help: the option --real (keep DATE, next and the option names)</extracomment>
        <translation>Der echte Himmel nach einer Planetentheorie neben dem Modell, wobei Tag t_0 auf DATE fällt (eine Opposition des Mars, im proleptischen gregorianischen Kalender, Jahre 1000 bis 3000; next: die nächste Opposition ab heute): im Bahnenfenster, als Spalten von --table oder als Kennzahlen mit --summary. Die Längen sind geozentrisch-ekliptikal, Äquinoktium des Datums, um die Lichtlaufzeit korrigiert; die Opposition ist der Zeitpunkt, an dem sich die scheinbaren Längen von Sonne und Mars um 180 Grad unterscheiden (UT).</translation>
    </message>
    <message>
        <source>With --real: prints the stations, the retrograde days and arc and the diameter at opposition, real and in the circular model, and ends without a window.</source>
        <extracomment>--help: the option --summary</extracomment>
        <translation>Mit --real: gibt die Stillstände, die Tage und den Bogen der rückläufigen Bewegung und den Durchmesser in der Opposition aus, echt und im Kreisbahnmodell, und endet ohne Fenster.</translation>
    </message>
    <message>
        <source>Speaks the language CODE (%1) instead of the one the system or the window&apos;s choice gives.</source>
        <extracomment>--help: the option --lang (%1: the languages&apos; codes; keep CODE, the option&apos;s word)</extracomment>
        <translation>Spricht die Sprache CODE (%1) statt der, die das System oder die Wahl im Fenster vorgibt.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the argument)</extracomment>
        <translation>%1: unerwartetes Argument &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: --set goes with --table.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --set gehört zu --table.</translation>
    </message>
    <message>
        <source>%1: --summary goes with --real.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary gehört zu --real.</translation>
    </message>
    <message>
        <source>%1: --summary and --table go apart.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary und --table schließen sich aus.</translation>
    </message>
    <message>
        <source>%1: there is no language &apos;%2&apos; (%3).</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the code given, %3: the codes there are)</extracomment>
        <translation>%1: es gibt keine Sprache &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1: %2 is not near an opposition of Mars; the nearest is %3.</source>
        <extracomment>a warning on the command line (%1: the program&apos;s name, %2: the date given, %3: the nearest opposition&apos;s date)</extracomment>
        <translation>%1: %2 liegt nicht nahe einer Opposition des Mars; die nächste ist %3.</translation>
    </message>
    <message>
        <source>%1: --set needs NAME=VALUE, not &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: what followed --set; keep NAME=VALUE)</extracomment>
        <translation>%1: --set braucht NAME=VALUE, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: no parameter &apos;%2&apos; to set.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the parameter&apos;s name)</extracomment>
        <translation>%1: kein Parameter &apos;%2&apos; zum Setzen.</translation>
    </message>
    <message>
        <source>With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) instead of Mars&apos;s, the circular model with its preset, around its opposition (inferior conjunction for Mercury and Venus).</source>
        <translation>Mit --summary: die Schleifen von NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus oder Neptune) statt der des Mars, das Kreisbahnmodell mit seiner Voreinstellung, um seine Opposition (untere Konjunktion bei Mercury und Venus).</translation>
    </message>
    <message>
        <source>%1: --planet goes with --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --planet gehört zu --summary.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</source>
        <translation>&apos;%1&apos; ist kein Planet der Voreinstellungen (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</translation>
    </message>
    <message>
        <source>Inferior conjunction of %1: %2 UT
</source>
        <extracomment>--summary --planet Mercury or Venus: the first line (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Untere Konjunktion von %1: %2 UT
</translation>
    </message>
    <message>
        <source>Opposition of %1: %2 UT
</source>
        <extracomment>--summary --planet: the first line for an outer planet (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Opposition von %1: %2 UT
</translation>
    </message>
    <message>
        <source>%1: a lesson file opens in the window, not with --table or --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: eine Lektionsdatei wird im Fenster geöffnet, nicht mit --table oder --summary.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>write error</source>
        <extracomment>why standard output could not be written, when the system says nothing more</extracomment>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why standard output could not be written (%1: the system&apos;s own words)</extracomment>
        <translation>der Datenträger ist voll (%1)</translation>
    </message>
    <message>
        <source>[... %1 characters ...]</source>
        <extracomment>stands for the middle of a very long value an error repeats (%1: its length in characters)</extracomment>
        <translation>[... %1 Zeichen ...]</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: why)</extracomment>
        <translation>%1: kann nicht auf die Standardausgabe schreiben: %2.</translation>
    </message>
</context>
<context>
    <name>Constellation</name>
    <message>
        <source>Andromeda</source>
        <translation>Andromeda</translation>
    </message>
    <message>
        <source>Antlia</source>
        <translation>Luftpumpe</translation>
    </message>
    <message>
        <source>Apus</source>
        <translation>Paradiesvogel</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>Adler</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Altar</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Auriga</source>
        <translation>Fuhrmann</translation>
    </message>
    <message>
        <source>Boötes</source>
        <translation>Bärenhüter</translation>
    </message>
    <message>
        <source>Caelum</source>
        <translation>Grabstichel</translation>
    </message>
    <message>
        <source>Camelopardalis</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Canes Venatici</source>
        <translation>Jagdhunde</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>Großer Hund</translation>
    </message>
    <message>
        <source>Canis Minor</source>
        <translation>Kleiner Hund</translation>
    </message>
    <message>
        <source>Capricornus</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>Kiel des Schiffs</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>Kassiopeia</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>Zentaur</translation>
    </message>
    <message>
        <source>Cepheus</source>
        <translation>Kepheus</translation>
    </message>
    <message>
        <source>Cetus</source>
        <translation>Walfisch</translation>
    </message>
    <message>
        <source>Chamaeleon</source>
        <translation>Chamäleon</translation>
    </message>
    <message>
        <source>Circinus</source>
        <translation>Zirkel</translation>
    </message>
    <message>
        <source>Columba</source>
        <translation>Taube</translation>
    </message>
    <message>
        <source>Coma Berenices</source>
        <translation>Haar der Berenike</translation>
    </message>
    <message>
        <source>Corona Austrina</source>
        <translation>Südliche Krone</translation>
    </message>
    <message>
        <source>Corona Borealis</source>
        <translation>Nördliche Krone</translation>
    </message>
    <message>
        <source>Corvus</source>
        <translation>Rabe</translation>
    </message>
    <message>
        <source>Crater</source>
        <translation>Becher</translation>
    </message>
    <message>
        <source>Crux</source>
        <translation>Kreuz des Südens</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>Schwan</translation>
    </message>
    <message>
        <source>Delphinus</source>
        <translation>Delfin</translation>
    </message>
    <message>
        <source>Dorado</source>
        <translation>Schwertfisch</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Equuleus</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Eridanus</source>
        <translation>Eridanus</translation>
    </message>
    <message>
        <source>Fornax</source>
        <translation>Chemischer Ofen</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Kranich</translation>
    </message>
    <message>
        <source>Hercules</source>
        <translation>Herkules</translation>
    </message>
    <message>
        <source>Horologium</source>
        <translation>Pendeluhr</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Wasserschlange</translation>
    </message>
    <message>
        <source>Hydrus</source>
        <translation>Kleine Wasserschlange</translation>
    </message>
    <message>
        <source>Indus</source>
        <translation>Inder</translation>
    </message>
    <message>
        <source>Lacerta</source>
        <translation>Eidechse</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Leo Minor</source>
        <translation>Kleiner Löwe</translation>
    </message>
    <message>
        <source>Lepus</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Lupus</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Lynx</source>
        <translation>Luchs</translation>
    </message>
    <message>
        <source>Lyra</source>
        <translation>Leier</translation>
    </message>
    <message>
        <source>Mensa</source>
        <translation>Tafelberg</translation>
    </message>
    <message>
        <source>Microscopium</source>
        <translation>Mikroskop</translation>
    </message>
    <message>
        <source>Monoceros</source>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>Musca</source>
        <translation>Fliege</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Winkelmaß</translation>
    </message>
    <message>
        <source>Octans</source>
        <translation>Oktant</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <translation>Schlangenträger</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>Orion</translation>
    </message>
    <message>
        <source>Pavo</source>
        <translation>Pfau</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Pegasus</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>Perseus</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Phönix</translation>
    </message>
    <message>
        <source>Pictor</source>
        <translation>Maler</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Piscis Austrinus</source>
        <translation>Südlicher Fisch</translation>
    </message>
    <message>
        <source>Puppis</source>
        <translation>Achterdeck des Schiffs</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>Schiffskompass</translation>
    </message>
    <message>
        <source>Reticulum</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Sagitta</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Scorpius</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sculptor</source>
        <translation>Bildhauer</translation>
    </message>
    <message>
        <source>Scutum</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Serpens</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Sextans</source>
        <translation>Sextant</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Telescopium</source>
        <translation>Teleskop</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Triangulum Australe</source>
        <translation>Südliches Dreieck</translation>
    </message>
    <message>
        <source>Tucana</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Ursa Major</source>
        <translation>Großer Bär</translation>
    </message>
    <message>
        <source>Ursa Minor</source>
        <translation>Kleiner Bär</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Segel des Schiffs</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Volans</source>
        <translation>Fliegender Fisch</translation>
    </message>
    <message>
        <source>Vulpecula</source>
        <translation>Fuchs</translation>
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
        <translation>Rückläufige Bewegung des Mars</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition, and why it turns back</source>
        <extracomment>the menu of applications&apos; tool tip for the program (the desktop entry&apos;s Comment); one line</extracomment>
        <translation>Sieh, wie Mars sich um die Opposition am Himmel bewegt und warum er umkehrt</translation>
    </message>
    <message>
        <source>Mars;opposition;retrograde;orbit;planet;astronomy;</source>
        <extracomment>words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons, the last one too; the English words may stay beside yours)</extracomment>
        <translation>Mars;Opposition;rückläufig;Schleifenbewegung;Planetenschleife;Umlaufbahn;Planet;Astronomie;opposition;retrograde;orbit;planet;astronomy;</translation>
    </message>
    <message>
        <source>Supervisor Mode</source>
        <extracomment>the desktop entry&apos;s action that opens the program in supervisor mode, in the menu of applications</extracomment>
        <translation>Betreuer-Modus</translation>
    </message>
    <message>
        <source>Next Opposition in the Real Sky</source>
        <extracomment>the desktop entry&apos;s action that opens the real sky at the next opposition, in the menu of applications</extracomment>
        <translation>Nächste Opposition am echten Himmel</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition</source>
        <extracomment>the software centre&apos;s one-line summary of the program (AppStream summary); no full stop</extracomment>
        <translation>Sieh, wie Mars sich um die Opposition am Himmel bewegt</translation>
    </message>
    <message>
        <source>Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move on circular, coplanar orbits round the Sun; for every moment the program computes the direction in which Mars is seen and its angular diameter, exactly to the last digit shown.</source>
        <extracomment>the software centre&apos;s description of the program, first paragraph (AppStream description)</extracomment>
        <translation>Mars zeigt, wie Mars in den Tagen um die Opposition von der Erde aus gesehen wird. Erde und Mars bewegen sich auf kreisförmigen Bahnen in einer Ebene um die Sonne; für jeden Zeitpunkt berechnet das Programm die Richtung, in der Mars gesehen wird, und seinen scheinbaren Durchmesser, genau bis zur letzten angezeigten Ziffer.</translation>
    </message>
    <message>
        <source>A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards through opposition, and forwards again. Teachers can open every parameter of the model with the --supervisor option.</source>
        <extracomment>the software centre&apos;s description of the program, second paragraph (AppStream description); keep the option --supervisor as it is</extracomment>
        <translation>Ein Schieberegler wählt den Zeitpunkt, und ein Diagramm zeigt Mars als rote Blase auf einer Gradskala. „Animieren“ lässt den Schieberegler laufen, sodass die Blase die rückläufige Schleife nachzeichnet: vorwärts, durch die Opposition rückwärts und wieder vorwärts. Lehrkräfte können mit der Option --supervisor jeden Parameter des Modells öffnen.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Axis Minimum Value must be &lt;= Maximum</source>
        <extracomment>error box text when an axis&apos; minimum is set above its maximum (the box adds the full stop)</extracomment>
        <translation>Minimum der Achse muss &lt;= Maximum sein</translation>
    </message>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <extracomment>error box text when an axis&apos; maximum is set below its minimum (the box adds the full stop)</extracomment>
        <translation>Maximum der Achse muss &gt;= Minimum sein</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Gleitkommadivision durch Null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <extracomment>error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds the full stop</extracomment>
        <translation>&apos;&apos;%1&apos;&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full stop</extracomment>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD, or next).</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the text given); &quot;next&quot; and YYYY-MM-DD are what the user types, keep them</extracomment>
        <translation>&apos;%1&apos; ist kein Datum (YYYY-MM-DD oder next).</translation>
    </message>
    <message>
        <source>%1 is outside the years %2 to %3 the planetary theory covers.</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the date given, %2 and %3: the first and last year)</extracomment>
        <translation>%1 liegt außerhalb der Jahre %2 bis %3, die die Planetentheorie abdeckt.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Chart</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Betreuer</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>button on the Chart page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Animieren</translation>
    </message>
    <message>
        <source>time=</source>
        <extracomment>label on the Chart page, 28 px at 8 pt (up to the field after it)</extracomment>
        <translation>Zeit=</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>label on the Chart page, 19 px at 8 pt (up to the field after it)
----------
label on the Supervisor page, 19 px at 8 pt (up to the field after it)</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Angle=</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Winkel=</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Angular diameter of Mars=</source>
        <extracomment>label on the Chart page, 129 px at 8 pt (up to the field after it)</extracomment>
        <translation>Scheinb. Durchmesser Mars=</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Planet Data</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Planetendaten</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Radius of the Earth&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 125 px at 8 pt (up to the field after it)</extracomment>
        <translation>Radius der Erdbahn</translation>
    </message>
    <message>
        <source>thousand kilometers</source>
        <extracomment>label on the Supervisor page, 96 px at 8 pt (up to the field after it)</extracomment>
        <translation>tausend Kilometer</translation>
    </message>
    <message>
        <source>Radius of the Mars&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 122 px at 8 pt (up to the field after it)</extracomment>
        <translation>Radius der Marsbahn</translation>
    </message>
    <message>
        <source>w1=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w1=</translation>
    </message>
    <message>
        <source>per day</source>
        <extracomment>label on the Supervisor page, 37 px at 8 pt (up to the field after it)</extracomment>
        <translation>pro Tag</translation>
    </message>
    <message>
        <source>w2=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w2=</translation>
    </message>
    <message>
        <source>Diameter of Mars </source>
        <extracomment>label on the Supervisor page, 85 px at 8 pt (up to the field after it)</extracomment>
        <translation>Marsdurchmesser </translation>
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
        <translation>Anzahl Zeitschritte=</translation>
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
        <translation>Verzögerung=</translation>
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
        <translation>Planet</translation>
    </message>
    <message>
        <source>Real sky</source>
        <extracomment>label on the Supervisor page, 44 px at 8 pt (up to the field after it)</extracomment>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Export…</translation>
    </message>
    <message>
        <source>moment</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Picks the moment shown, from the start of the time span to its end</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Wählt den gezeigten Zeitpunkt, vom Anfang der Zeitspanne bis zu ihrem Ende</translation>
    </message>
    <message>
        <source>time, days</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Zeit, Tage</translation>
    </message>
    <message>
        <source>The moment shown, in days</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Der gezeigte Zeitpunkt, in Tagen</translation>
    </message>
    <message>
        <source>angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Winkel, Grad</translation>
    </message>
    <message>
        <source>The direction of Mars seen from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Die Richtung, in der Mars von der Erde aus gesehen wird, in Grad</translation>
    </message>
    <message>
        <source>angular diameter of Mars, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>scheinbarer Durchmesser des Mars, Grad</translation>
    </message>
    <message>
        <source>How large Mars looks from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Wie groß Mars von der Erde aus erscheint, in Grad</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of Mars</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Lässt den Schieberegler vom Anfang bis zum Ende laufen, sodass die Blase die scheinbare Bewegung des Mars nachzeichnet</translation>
    </message>
    <message>
        <source>Applies the parameters of this page</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Übernimmt die Parameter dieser Seite</translation>
    </message>
    <message>
        <source>radius of the Earth&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Radius der Erdbahn, tausend Kilometer</translation>
    </message>
    <message>
        <source>radius of the Mars&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Radius der Marsbahn, tausend Kilometer</translation>
    </message>
    <message>
        <source>w1, Earth&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w1, Winkelgeschwindigkeit der Erde, Radiant pro Tag</translation>
    </message>
    <message>
        <source>w2, Mars&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w2, Winkelgeschwindigkeit des Mars, Radiant pro Tag</translation>
    </message>
    <message>
        <source>Derived from w1 and the two radii</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Berechnet aus w1 und den beiden Radien</translation>
    </message>
    <message>
        <source>diameter of Mars, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Durchmesser des Mars, tausend Kilometer</translation>
    </message>
    <message>
        <source>t_min, day at the start of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_min, Tag am Anfang des Schiebereglers</translation>
    </message>
    <message>
        <source>t_Max, day at the end of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_Max, Tag am Ende des Schiebereglers</translation>
    </message>
    <message>
        <source>t_0, day of opposition</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_0, Tag der Opposition</translation>
    </message>
    <message>
        <source>tetay_min, lower end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_min, unteres Ende der senkrechten Achse, Grad</translation>
    </message>
    <message>
        <source>tetay_Max, upper end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_Max, oberes Ende der senkrechten Achse, Grad</translation>
    </message>
    <message>
        <source>number of time divisions</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Anzahl der Zeitschritte</translation>
    </message>
    <message>
        <source>animate delay, milliseconds</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Verzögerung der Animation, Millisekunden</translation>
    </message>
    <message>
        <source>tetax_min, left end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_min, linkes Ende der waagerechten Achse, Grad</translation>
    </message>
    <message>
        <source>tetax_Max, right end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_Max, rechtes Ende der waagerechten Achse, Grad</translation>
    </message>
    <message>
        <source>tetax_0, offset added to the angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_0, zum Winkel addierter Versatz, Grad</translation>
    </message>
    <message>
        <source>Angular diameter of %1=</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Scheinb. Durchmesser %1=</translation>
    </message>
    <message>
        <source>Radius of %1&apos;s orbit</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Bahnradius von %1</translation>
    </message>
    <message>
        <source>Diameter of %1 </source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Durchmesser von %1 </translation>
    </message>
    <message>
        <source>%1 position Degree</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1: Position in Grad</translation>
    </message>
    <message>
        <source>angular diameter of %1, degrees</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>scheinbarer Durchmesser von %1, Grad</translation>
    </message>
    <message>
        <source>radius of %1&apos;s orbit, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Bahnradius von %1, tausend Kilometer</translation>
    </message>
    <message>
        <source>diameter of %1, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Durchmesser von %1, tausend Kilometer</translation>
    </message>
    <message>
        <source>w2, %1&apos;s angular speed, radians per day</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>w2, Winkelgeschwindigkeit von %1, Radiant pro Tag</translation>
    </message>
    <message>
        <source>The direction of %1 seen from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Die Richtung, in der %1 von der Erde aus gesehen wird, in Grad</translation>
    </message>
    <message>
        <source>How large %1 looks from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Wie groß %1 von der Erde aus erscheint, in Grad</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of %1</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Lässt den Schieberegler vom Anfang bis zum Ende laufen, sodass die Blase die scheinbare Bewegung von %1 nachzeichnet</translation>
    </message>
    <message>
        <source>Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth through %1 to the stars; orbits to scale, sizes and the stars&apos; distance not.
Click or Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.
F1: help, why %1 turns back.</source>
        <extracomment>tool tip of the orbit view on the Chart page (%1: the planet&apos;s name; lines break where the text breaks, about 60 characters a line)</extracomment>
        <translation>Warum die Schleife entsteht: die Bahnen von oberhalb der Sonne gesehen und die Sichtlinie von der Erde durch %1 zu den Sternen; Bahnen maßstäblich, Größen und Entfernung der Sterne nicht.
Klick oder Strg+T: von der Erde aus gesehen. Doppelklick oder Strg+O: in einem eigenen Fenster, mit Legende.
F1: Hilfe, warum %1 umkehrt.</translation>
    </message>
    <message>
        <source>%1 is not shown yet</source>
        <extracomment>a screen reader&apos;s description of the chart before a position is shown (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 wird noch nicht gezeigt</translation>
    </message>
    <message>
        <source>%2 at an angle of %1 degrees</source>
        <extracomment>a screen reader&apos;s description of the chart&apos;s bubble (%1: the angle as its field shows it, %2: the planet&apos;s name); no room limit</extracomment>
        <translation>%2 unter einem Winkel von %1 Grad</translation>
    </message>
    <message>
        <source>%1 off the scale</source>
        <extracomment>a screen reader&apos;s description of the chart when the bubble is off its scale (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 außerhalb der Skala</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mars at opposition: what you see</source>
        <extracomment>the help window&apos;s document title (the window&apos;s own title is &quot;Mars: help&quot;)</extracomment>
        <translation>Mars in Opposition: was du siehst</translation>
    </message>
    <message>
        <source>What you see</source>
        <extracomment>the help&apos;s main heading</extracomment>
        <translation>Was du siehst</translation>
    </message>
    <message>
        <source>Earth and Mars go round the Sun on circles, in the same plane and the same
direction. Earth, on the inner circle, goes round faster. The program shows
in which direction Mars is seen from Earth, day by day, over the weeks around
&lt;b&gt;opposition&lt;/b&gt;: the day Earth passes between the Sun and Mars.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Erde und Mars laufen auf Kreisen um die Sonne, in derselben Ebene und in
derselben Richtung. Die Erde auf dem inneren Kreis läuft schneller. Das Programm
zeigt, in welcher Richtung Mars von der Erde aus gesehen wird, Tag für Tag, in den
Wochen um die &lt;b&gt;Opposition&lt;/b&gt;: den Tag, an dem die Erde zwischen Sonne und Mars
hindurchzieht.</translation>
    </message>
    <message>
        <source>Why Mars turns back: the loop</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Warum Mars umkehrt: die Schleife</translation>
    </message>
    <message>
        <source>The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of sight from Earth through Mars, and the orange trail of Mars among the stars turning back.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Die Bahnen von Norden gesehen, die Sonne in der Mitte: die Erde auf der inneren Bahn, Mars auf der äußeren, die Sichtlinie von der Erde durch Mars und die orange Spur des Mars zwischen den Sternen, die umkehrt.</translation>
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
        <translation>Meistens wandert Mars zwischen den Sternen nach &lt;b&gt;Osten&lt;/b&gt; (im Diagramm nach
rechts und in der Zeichnung unten): Er läuft um die Sonne, und die Sichtlinie von
der Erde folgt ihm. Um die Opposition &lt;b&gt;überholt&lt;/b&gt; die Erde auf der Innenbahn
den Mars, wie ein schnellerer Läufer einen langsameren auf einer inneren Bahn.
Von der überholenden Erde aus bleibt Mars dann zurück: Seine Sichtlinie schwenkt
etwa zehn Wochen lang vor den Sternen nach &lt;b&gt;Westen&lt;/b&gt;. Das ist die
&lt;b&gt;rückläufige Bewegung&lt;/b&gt;. Die beiden Tage, an denen Mars davor und danach
stillsteht, sind die &lt;b&gt;Stillstände&lt;/b&gt;. An Mars selbst ändert sich nichts: Die
Schleife ist der Blick von einer bewegten Erde.</translation>
    </message>
    <message>
        <source>The stars are so far away that the line of sight and the same direction
taken from the Sun (dashed in the drawing) point at the same star: the red
mark on the ring of stars is Mars&apos;s place among them, and the orange trail
is its path since the last &quot;Animate&quot;.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Die Sterne sind so weit entfernt, dass die Sichtlinie und dieselbe Richtung von
der Sonne aus (in der Zeichnung gestrichelt) auf denselben Stern zeigen: Die rote
Marke auf dem Sternenring ist der Ort des Mars zwischen ihnen, und die orange Spur
ist sein Weg seit dem letzten „Animieren“.</translation>
    </message>
    <message>
        <source>The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Derselbe Zeitpunkt mit der Erde im Mittelpunkt: Sonne und Mars laufen um sie herum, und Mars zeichnet seine Schleife.</translation>
    </message>
    <message>
        <source>Seen with Earth kept still at the centre, Mars traces a loop: this is the
same motion, drawn from the north with Earth held still. From Earth one sees
only the &lt;b&gt;direction&lt;/b&gt; of Mars, the red mark on the ring of stars; the loop&apos;s
in and out is Mars&apos;s &lt;b&gt;distance&lt;/b&gt; from Earth, which the sky does not show.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Mit der Erde fest im Mittelpunkt zeichnet Mars eine Schleife: Das ist dieselbe
Bewegung, von Norden gezeichnet, mit festgehaltener Erde. Von der Erde aus sieht
man nur die &lt;b&gt;Richtung&lt;/b&gt; des Mars, die rote Marke auf dem Sternenring; das Hin
und Her der Schleife ist die &lt;b&gt;Entfernung&lt;/b&gt; des Mars von der Erde, die der
Himmel nicht zeigt.</translation>
    </message>
    <message>
        <source>The numbers</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Die Zahlen</translation>
    </message>
    <message>
        <source>&lt;b&gt;time=&lt;/b&gt;: the moment shown, in &lt;b&gt;days&lt;/b&gt; from the start of the
span; opposition is in the middle.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Zeit=&lt;/b&gt;: der gezeigte Zeitpunkt, in &lt;b&gt;Tagen&lt;/b&gt; ab dem Anfang der
Zeitspanne; die Opposition liegt in der Mitte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angle=&lt;/b&gt;: the direction in which Mars is seen from Earth, in
&lt;b&gt;degrees&lt;/b&gt;, measured along the orbits&apos; plane from its direction at
opposition; it grows eastwards (to the right). Three decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Winkel=&lt;/b&gt;: die Richtung, in der Mars von der Erde aus gesehen wird, in
&lt;b&gt;Grad&lt;/b&gt;, gemessen in der Ebene der Bahnen ab seiner Richtung in der
Opposition; er wächst nach Osten (nach rechts). Drei Nachkommastellen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angular diameter of Mars=&lt;/b&gt;: how large Mars looks, in
&lt;b&gt;degrees&lt;/b&gt; (0.00496 degrees is about 18 seconds of arc); it is largest at
opposition, when Mars is nearest. Five decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Scheinb. Durchmesser Mars=&lt;/b&gt;: wie groß Mars erscheint, in
&lt;b&gt;Grad&lt;/b&gt; (0.00496 Grad sind etwa 18 Bogensekunden); er ist in der
Opposition am größten, wenn Mars am nächsten ist. Fünf Nachkommastellen.</translation>
    </message>
    <message>
        <source>On the chart the red bubble marks the &lt;b&gt;angle&lt;/b&gt;; its size stays the
same: how large Mars looks is the number in the third field.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>Im Diagramm markiert die rote Blase den &lt;b&gt;Winkel&lt;/b&gt;; ihre Größe bleibt
gleich: Wie groß Mars erscheint, steht als Zahl im dritten Feld.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Was das Modell weglässt</translation>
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
        <translation>Die Bahnen sind als Kreise in einer Ebene gezeichnet, jeder Planet mit konstanter
Geschwindigkeit. Die echten Bahnen sind Ellipsen, leicht gegeneinander geneigt:
Der echte Mars bewegt sich auch nach Norden und Süden, daher ist sein Weg am
Himmel eine Schleife oder ein Zickzack, keine Linie, und die echten Oppositionen
unterscheiden sich von einer zur nächsten in Größe und Datum (alle 15 oder 17
Jahre kommt Mars viel näher). In der Zeichnung sind die Bahnen maßstäblich; die
Größen von Sonne und Planeten und die Entfernung der Sterne nicht.</translation>
    </message>
    <message>
        <source>Using the program</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Das Programm bedienen</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider&lt;/b&gt; picks the day: drag it, or use the arrow keys (one
step), Page Up and Page Down, Home and End.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Der Schieberegler&lt;/b&gt; wählt den Tag: Zieh ihn oder nimm die Pfeiltasten
(ein Schritt), Bild auf und Bild ab, Pos1 und Ende.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animate&lt;/b&gt; (or Enter) runs the slider from start to end.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Animieren&lt;/b&gt; (oder Eingabe) lässt den Schieberegler vom Anfang bis zum Ende laufen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The chart&lt;/b&gt;: drag a rectangle to the right with the left mouse
button to zoom in, to the left to go back; drag with the right button to
move the view.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Das Diagramm&lt;/b&gt;: Zieh mit der linken Maustaste ein Rechteck nach rechts,
um hineinzuzoomen, nach links, um zurückzugehen; zieh mit der rechten Taste,
um die Ansicht zu verschieben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The orbit view&lt;/b&gt; beside the chart: click it or press Ctrl+T to see
it from Earth; double-click it or press Ctrl+O for a large window of its own
with a legend.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Die Bahnansicht&lt;/b&gt; neben dem Diagramm: Klick darauf oder drück Strg+T, um
sie von der Erde aus zu sehen; Doppelklick oder Strg+O öffnet ein großes eigenes
Fenster mit Legende.</translation>
    </message>
    <message>
        <source>&lt;b&gt;This help&lt;/b&gt;: F1. Ctrl+Plus and Ctrl+Minus make the text larger and
smaller; Escape closes it.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Diese Hilfe&lt;/b&gt;: F1. Strg+Plus und Strg+Minus machen den Text größer und
kleiner; Esc schließt sie.</translation>
    </message>
    <message>
        <source>Three lessons come with the program; a link opens one in the main window,
as a teacher&apos;s lesson file would:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars at opposition&lt;/a&gt; (the program&apos;s own
start), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;two real oppositions, 2027 and
2035&lt;/a&gt; (Mars far from the Sun and near it, beside the model), and
&lt;a href=&quot;lesson:inner-planet&quot;&gt;an inner planet, Venus&lt;/a&gt;.</source>
        <extracomment>a paragraph of the help with links to the lessons that come with the program (HTML: keep each &lt;a href&gt; and its lesson: address as they are; translate the links&apos; words); the window wraps the lines</extracomment>
        <translation>Drei Lektionen gehören zum Programm; ein Link öffnet eine davon im Hauptfenster,
so wie es die Lektionsdatei einer Lehrkraft täte:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars in Opposition&lt;/a&gt; (der eigene Start
des Programms), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;zwei echte Oppositionen, 2027 und
2035&lt;/a&gt; (Mars fern der Sonne und nahe bei ihr, neben dem Modell) und
&lt;a href=&quot;lesson:inner-planet&quot;&gt;ein innerer Planet, Venus&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>HelpActivities</name>
    <message>
        <source>Activities</source>
        <extracomment>the activities&apos; heading</extracomment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Three short tasks for a lesson. The numbers below are the program&apos;s own,
worked out from the parameters applied, so they stay right when the
parameters change. Each task&apos;s link opens its lesson.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>Drei kurze Aufgaben für eine Unterrichtsstunde. Die Zahlen unten sind die des Programms,
berechnet aus den übernommenen Parametern, sodass sie auch dann stimmen, wenn sich die
Parameter ändern. Der Link jeder Aufgabe öffnet ihre Lektion.</translation>
    </message>
    <message>
        <source>1. Step to the first station: what is Earth doing now?</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>1. Geh zum ersten Stillstand: Was macht die Erde gerade?</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; move the slider until &lt;b&gt;time=&lt;/b&gt; shows about %1
(position %2 of the slider; the arrow keys move it one step). On the chart
the bubble stops there and turns back to the left. Now look at the orbit
view.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Was du tust:&lt;/b&gt; Verschiebe den Schieberegler, bis &lt;b&gt;Zeit=&lt;/b&gt; etwa %1 zeigt
(Stellung %2 des Schiebereglers; die Pfeiltasten bewegen ihn um einen Schritt). Im Diagramm
bleibt die Blase dort stehen und kehrt nach links um. Sieh dir jetzt die
Bahnansicht an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; Earth is %3 days before opposition, catching up
with Mars on the inside track. The line of sight from Earth to Mars stops
turning east: Earth&apos;s own motion now turns it west as fast as Mars&apos;s motion
turns it east. Mars goes back for %4 days, to the second station at
time= %5, with opposition in the middle, at time= %6.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Worauf du achtest:&lt;/b&gt; Die Erde ist %3 Tage vor der Opposition und holt Mars
auf der Innenbahn ein. Die Sichtlinie von der Erde zum Mars dreht sich nicht mehr
nach Osten: Die eigene Bewegung der Erde dreht sie jetzt genauso schnell nach Westen,
wie die Bewegung des Mars sie nach Osten dreht. Mars läuft %4 Tage lang zurück, bis zum
zweiten Stillstand bei Zeit= %5, mit der Opposition in der Mitte, bei Zeit= %6.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Open the lesson: the default opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Lektion öffnen: die voreingestellte Opposition&lt;/a&gt;</translation>
    </message>
    <message>
        <source>2. Compare the retrograde arc of the model with the real sky of 2027 and 2035</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>2. Vergleiche den rückläufigen Bogen des Modells mit dem echten Himmel von 2027 und 2035</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, pick the opposition of 2027 in
the &quot;Real sky&quot; list and press &quot;Show&quot;: the orbit window shows the real path
of Mars on the sky below the model&apos;s. Then do the same for the opposition of
2035.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Was du tust:&lt;/b&gt; Wähle im Betreuer-Modus in der Liste „Himmel“ die Opposition
von 2027 und drücke „Zeigen“: Das Bahnfenster zeigt den echten Weg des Mars
am Himmel unter dem des Modells. Mach dann dasselbe für die Opposition von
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
        <translation>&lt;b&gt;Worauf du achtest:&lt;/b&gt; Der Mars des Modells läuft in %8 Tagen %7 Grad
zurück. Der echte Mars läuft um seine Opposition vom %11, wenn er fern der Sonne
steht (Aphelopposition), in %10 Tagen %9 Grad zurück, und um den %14, wenn er
Sonne und Erde nahe ist (Perihelopposition) und größer erscheint, in %13 Tagen
%12 Grad: %15 gegenüber %16 Bogensekunden. Die Kreise des Modells ergeben bei
jeder Opposition dieselbe Schleife. Die echten Bahnen sind Ellipsen: Nahe der Sonne
läuft Mars schneller, daher überholt ihn die Erde in kürzerer Zeit, und die Schleife ist kürzer.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Open the lesson: an aphelic (2027) and a perihelic (2035) opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Lektion öffnen: eine Aphelopposition (2027) und eine Perihelopposition (2035)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>3. Find the synodic period from two loops</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>3. Bestimme die synodische Umlaufzeit aus zwei Schleifen</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, set t_Max to %17 and n_div to
the same number (one day a step), press &quot;Change&quot;, then &quot;Animate&quot;. The slider
now passes two loops. For each loop read &lt;b&gt;time=&lt;/b&gt; at its middle, where
the bubble goes back fastest: that is the opposition. The difference of the
two times is the &lt;b&gt;synodic period&lt;/b&gt;, the time from one opposition to the
next.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Was du tust:&lt;/b&gt; Setze im Betreuer-Modus t_Max auf %17 und n_div auf
dieselbe Zahl (ein Tag je Schritt), drücke „Ändern“, dann „Animieren“. Der Schieberegler
durchläuft jetzt zwei Schleifen. Lies für jede Schleife in ihrer Mitte &lt;b&gt;Zeit=&lt;/b&gt; ab, wo
die Blase am schnellsten zurückläuft: Das ist die Opposition. Die Differenz der
beiden Zeiten ist die &lt;b&gt;synodische Umlaufzeit&lt;/b&gt;, die Zeit von einer Opposition bis zur
nächsten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the oppositions fall at time= %6 and about
time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:
each day it gains w1 - w2 radians (its angular speed less Mars&apos;s), and
2 pi / (w1 - w2) = %19 days.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Worauf du achtest:&lt;/b&gt; Die Oppositionen liegen bei Zeit= %6 und etwa bei
Zeit= %18: %19 Tage auseinander. In dieser Zeit holt die Erde gegenüber Mars eine ganze Runde auf:
Jeden Tag gewinnt sie w1 - w2 Radiant (ihre Winkelgeschwindigkeit minus die des Mars), und
2 pi / (w1 - w2) = %19 Tage.</translation>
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
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angle as its field shows it); no room limit</extracomment>
        <translation>Winkel %1 Grad</translation>
    </message>
    <message>
        <source>angular diameter %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit</extracomment>
        <translation>scheinbarer Durchmesser %1 Grad</translation>
    </message>
    <message>
        <source>Animation ended: %1.</source>
        <extracomment>announced when an animation ends (%1: the moment it ended on, &quot;day 200, angle ...&quot;); no room limit</extracomment>
        <translation>Animation beendet: %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>announced after the slider moved (%1: the moment, &quot;day 64, angle ...&quot;): the sentence&apos;s full stop</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Animation started.</source>
        <extracomment>announced when an animation starts; no room limit</extracomment>
        <translation>Animation gestartet.</translation>
    </message>
</context>
<context>
    <name>OrbitLegend</name>
    <message>
        <source>the Sun</source>
        <extracomment>legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)</extracomment>
        <translation>die Sonne</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>legend of the orbit window, beside a disc: Earth</extracomment>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Earth&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle: Earth&apos;s orbit</extracomment>
        <translation>Erdbahn</translation>
    </message>
    <message>
        <source>%1&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle (%1: the planet&apos;s name)</extracomment>
        <translation>Bahn von %1</translation>
    </message>
    <message>
        <source>line of sight, from Earth through %1</source>
        <extracomment>legend of the orbit window, beside an arrow (%1: the planet&apos;s name)</extracomment>
        <translation>Sichtlinie, von der Erde durch %1</translation>
    </message>
    <message>
        <source>the same direction from the Sun</source>
        <extracomment>legend of the orbit window, beside a dashed line</extracomment>
        <translation>dieselbe Richtung von der Sonne aus</translation>
    </message>
    <message>
        <source>%1&apos;s loop round Earth</source>
        <extracomment>legend of the orbit window seen from Earth, beside a line (%1: the planet&apos;s name)</extracomment>
        <translation>Schleife von %1 um die Erde</translation>
    </message>
    <message>
        <source>the fixed stars</source>
        <extracomment>legend of the orbit window, beside a dotted circle</extracomment>
        <translation>die Fixsterne</translation>
    </message>
    <message>
        <source>%1 among the stars</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (%1: the planet&apos;s name)</extracomment>
        <translation>%1 zwischen den Sternen</translation>
    </message>
    <message>
        <source>its trail among the stars</source>
        <extracomment>legend of the orbit window, beside a line on the ring</extracomment>
        <translation>seine Spur zwischen den Sternen</translation>
    </message>
    <message>
        <source>angle 0 of the chart</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (&quot;0&quot; is the number, keep it)</extracomment>
        <translation>Winkel 0 des Diagramms</translation>
    </message>
    <message>
        <source>Not to scale: the sizes of the Sun and the planets, and the stars&apos; distance (they are far beyond the ring). The orbits are to scale.</source>
        <extracomment>below the orbit window&apos;s legend (about 14 em wide, wraps), and the end of the orbit view&apos;s spoken description</extracomment>
        <translation>Nicht maßstäblich: die Größen von Sonne und Planeten und die Entfernung der Sterne (sie liegen weit jenseits des Rings). Die Bahnen sind maßstäblich.</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>a screen reader&apos;s name of the orbit window&apos;s legend; no room limit</extracomment>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Language</source>
        <extracomment>The label of the page&apos;s choice of language, beside the form (a few words).</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The error box&apos;s button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>The box shown while the series is exported (one line).</extracomment>
        <translation>Reihe wird exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The export box&apos;s button that stops it.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the orbits&apos; window and the help.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>What a screen reader says of the orbits&apos; window.</extracomment>
        <translation>Mars: die Bahnen</translation>
    </message>
    <message>
        <source>orbit view</source>
        <extracomment>What a screen reader says of the orbits&apos; drawing in its window.</extracomment>
        <translation>Bahnansicht</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>What a screen reader says of the list of what the drawing shows.</extracomment>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Mars: help</source>
        <extracomment>What a screen reader says of the help window.</extracomment>
        <translation>Mars: Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader says of the help&apos;s text.</extracomment>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>How Mars is seen from Earth around opposition: its retrograde loop, to the last digit.</source>
        <extracomment>The page&apos;s description for search engines and the installed app (one sentence).</extracomment>
        <translation>Wie Mars um die Opposition von der Erde aus gesehen wird: seine rückläufige Schleife, bis zur letzten Ziffer genau.</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The installed app&apos;s name.</extracomment>
        <translation>Mars in Opposition</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why a file could not be written (%1: the system&apos;s own words), after &quot;Cannot write &lt;path&gt;: &quot;</extracomment>
        <translation>der Datenträger ist voll (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>error box text (%1: the file&apos;s path, %2: why); the box adds the full stop</extracomment>
        <translation>Kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>writing stopped</source>
        <extracomment>why a file could not be written: the export stopped (after &quot;Cannot write &lt;path&gt;: &quot;)</extracomment>
        <translation>Schreiben abgebrochen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings</source>
        <translation>%1: die Einstellungsdatei kann nicht gelesen werden; sie bleibt unverändert, und das Programm startet mit seinen eigenen Einstellungen</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>On the sky: %1&apos;s real path (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view for another planet&apos;s real sky (%1: its name), one line of about 80 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>Am Himmel: echter Weg von %1 (orange) und Kreisbahnmodell (rot); Osten, rechtläufige Bewegung, →</translation>
    </message>
    <message>
        <source>The real path of %1 on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %2 real and %3 model positions%4.</source>
        <translation>Der echte Weg von %1 am Himmel, Länge nach rechts und Breite nach oben, neben dem Weg des Kreisbahnmodells auf der Ekliptik; %2 echte und %3 Modellpositionen%4.</translation>
    </message>
    <message>
        <source>As a map: east on the right</source>
        <translation>Wie eine Landkarte: Osten rechts</translation>
    </message>
    <message>
        <source>Facing south, northern hemisphere: east on the left</source>
        <translation>Blick nach Süden, Nordhalbkugel: Osten links</translation>
    </message>
    <message>
        <source>Facing north, southern hemisphere: east on the right, north down</source>
        <translation>Blick nach Norden, Südhalbkugel: Osten rechts, Norden unten</translation>
    </message>
    <message>
        <source>Facing south (northern hemisphere): real (orange), circular model (red); east, direct motion, ←</source>
        <translation>Blick nach Süden (Nordhalbkugel): echt (orange), Kreisbahnmodell (rot); Osten, rechtläufige Bewegung, ←</translation>
    </message>
    <message>
        <source>Facing north (southern hemisphere): real (orange), circular model (red); east, direct motion, →; north down</source>
        <translation>Blick nach Norden (Südhalbkugel): echt (orange), Kreisbahnmodell (rot); Osten, rechtläufige Bewegung, →; Norden unten</translation>
    </message>
    <message>
        <source> Drawn as seen facing south from the northern hemisphere: east on the left, north up.</source>
        <translation> Gezeichnet mit Blick nach Süden von der Nordhalbkugel aus: Osten links, Norden oben.</translation>
    </message>
    <message>
        <source> Drawn as seen facing north from the southern hemisphere: east on the right, north down.</source>
        <translation> Gezeichnet mit Blick nach Norden von der Südhalbkugel aus: Osten rechts, Norden unten.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>the sky view&apos;s corner: the planet, the constellation it is in</comment>
        <translation>%1 im Sternbild %2</translation>
    </message>
    <message>
        <source> %1 is in %2; the stars to magnitude 5 are drawn behind the paths.</source>
        <translation> %1 steht im Sternbild %2; die Sterne bis zur Größenklasse 5 sind hinter den Wegen gezeichnet.</translation>
    </message>
</context>
<context>
    <name>SkyMarks</name>
    <message>
        <source>Jan %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Jan</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Feb</translation>
    </message>
    <message>
        <source>Mar %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Mär</translation>
    </message>
    <message>
        <source>Apr %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Apr</translation>
    </message>
    <message>
        <source>May %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Mai</translation>
    </message>
    <message>
        <source>Jun %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Jun</translation>
    </message>
    <message>
        <source>Jul %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Jul</translation>
    </message>
    <message>
        <source>Aug %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Aug</translation>
    </message>
    <message>
        <source>Sep %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Sep</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Okt</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Nov</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1. Dez</translation>
    </message>
    <message>
        <source>station %1</source>
        <extracomment>beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)</extracomment>
        <translation>Stillstand %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Opposition of Mars: %1 UT</source>
        <extracomment>--summary&apos;s first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Opposition des Mars: %1 UT</translation>
    </message>
    <message>
        <source>real</source>
        <extracomment>--summary: the head of the column of the real sky&apos;s figures (up to 18 characters)</extracomment>
        <translation>echt</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>--summary: the head of the column of the model&apos;s figures</extracomment>
        <translation>Kreisbahnmodell</translation>
    </message>
    <message>
        <source>first station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>erster Stillstand</translation>
    </message>
    <message>
        <source>second station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>zweiter Stillstand</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>rückläufig, Tage</translation>
    </message>
    <message>
        <source>retrograde arc, degrees</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>rückläufiger Bogen, Grad</translation>
    </message>
    <message>
        <source>diameter at opposition, &quot;</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>Durchmesser in Opposition, &quot;</translation>
    </message>
    <message>
        <source>%1 (%2 d)</source>
        <extracomment>--summary: the model&apos;s date of a station and its day counted from opposition (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)</extracomment>
        <translation>%1 (%2 d)</translation>
    </message>
    <message>
        <source>diameter at conjunction, &quot;</source>
        <extracomment>--summary --planet Mercury or Venus: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>Durchmesser in Konjunktion, &quot;</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <extracomment>error box text for an error of no known kind</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TOrbitWords</name>
    <message>
        <source>Sun
from the north</source>
        <extracomment>top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun</extracomment>
        <translation>Sonne
von Norden</translation>
    </message>
    <message>
        <source>Earth
from the north</source>
        <extracomment>top left of the orbit view: two short lines, the view centred on Earth</extracomment>
        <translation>Erde
von Norden</translation>
    </message>
    <message>
        <source>orbits to scale;
sizes and stars not</source>
        <extracomment>top right of the orbit view, where there is room (the large window): two short lines</extracomment>
        <translation>Bahnen maßstäblich;
Größen, Sterne nicht</translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right</extracomment>
        <translation>Osten</translation>
    </message>
    <message>
        <source>Seen from above the Sun</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from above the Sun); the next part follows</extracomment>
        <translation>Von oberhalb der Sonne gesehen</translation>
    </message>
    <message>
        <source>Seen from Earth</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from Earth); the next part follows</extracomment>
        <translation>Von der Erde aus gesehen</translation>
    </message>
    <message>
        <source>: the orbits of Earth and %1.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description when no position is shown (%1: the planet&apos;s name)</extracomment>
        <translation>: die Bahnen von Erde und %1.</translation>
    </message>
    <message numerus="yes">
        <source>: the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on the ring of stars.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description (%1: the angle as its field shows it, %2: how many earlier directions (the form follows it), %3: the planet&apos;s name)</extracomment>
        <translation>
            <numerusform>: die Sichtlinie von der Erde durch %3 zeigt auf %1 Grad; %2 frühere Richtung auf dem Sternenring markiert.</numerusform>
            <numerusform>: die Sichtlinie von der Erde durch %3 zeigt auf %1 Grad; %2 frühere Richtungen auf dem Sternenring markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>an angle off the scale</source>
        <extracomment>stands for the angle in the orbit view&apos;s description when the angle field cannot show it</extracomment>
        <translation>ein Winkel außerhalb der Skala</translation>
    </message>
</context>
<context>
    <name>TSkyWords</name>
    <message>
        <source>path of Mars on the sky</source>
        <extracomment>a screen reader&apos;s name of the sky view in the orbit window; no room limit</extracomment>
        <translation>Weg des Mars am Himmel</translation>
    </message>
    <message>
        <source>The real path of Mars on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %1 real and %2 model positions%3.</source>
        <extracomment>a screen reader&apos;s description of the sky view (%1: real positions, %2: model positions, %3: &quot;; &quot; and each station&apos;s date); no room limit</extracomment>
        <translation>Der echte Weg des Mars am Himmel, Länge nach rechts und Breite nach oben, neben dem Weg des Kreisbahnmodells auf der Ekliptik; %1 echte und %2 Modellpositionen%3.</translation>
    </message>
    <message>
        <source>On the sky: real (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)</extracomment>
        <translation>Am Himmel: echt (orange) und Kreisbahnmodell (rot); Osten, rechtläufige Bewegung, →</translation>
    </message>
    <message>
        <source>; latitude at %1× the longitude scale</source>
        <extracomment>added to the sky view&apos;s caption when latitude is drawn stretched (%1: how many times, a number)</extracomment>
        <translation>; Breite im %1-fachen Maßstab der Länge</translation>
    </message>
    <message>
        <source>On the sky: Mars&apos;s real path (orange; the real sky covers Mars only) and %1&apos;s circular model (red); east →</source>
        <extracomment>caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>Am Himmel: echter Weg des Mars (orange; der echte Himmel gilt nur für Mars) und Kreisbahnmodell von %1 (rot); Osten →</translation>
    </message>
    <message>
        <source> The real sky covers Mars only: the real path is Mars&apos;s, not %1&apos;s.</source>
        <extracomment>added to the sky view&apos;s spoken description when another planet is applied (%1: its name); no room limit</extracomment>
        <translation> Der echte Himmel gilt nur für Mars: Der echte Weg ist der des Mars, nicht der von %1.</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <extracomment>error box text when the system gives the program no timer (the box adds the full stop)</extracomment>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>thousand km</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;r1 (thousand km)&quot;</extracomment>
        <translation>tausend km</translation>
    </message>
    <message>
        <source>radians per day</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;w1 (radians per day)&quot;</extracomment>
        <translation>Radiant pro Tag</translation>
    </message>
    <message>
        <source>days</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;t_0 (days)&quot;</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;n_div (steps)&quot; (the number of the slider&apos;s steps)</extracomment>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;tetay_min (degrees)&quot;</extracomment>
        <translation>Grad</translation>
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
        <translation>Die Bahnen</translation>
    </message>
    <message>
        <source>The path on the sky</source>
        <extracomment>The title of the real sky&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>Der Weg am Himmel</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <extracomment>A view&apos;s context menu (supervisor mode): print the worksheet, with a preview first.</extracomment>
        <translation>Arbeitsblatt drucken…</translation>
    </message>
</context>
<context>
    <name>mars::TForm1</name>
    <message>
        <source>Language</source>
        <extracomment>title of the menu of languages (a right click on a page&apos;s free space, or Ctrl+Shift+L)
----------
the accessible name of the menu of languages; no room limit</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>planet preset</source>
        <extracomment>a screen reader&apos;s name of the planet list on the Supervisor page; no room limit</extracomment>
        <translation>Planet-Voreinstellung</translation>
    </message>
    <message>
        <source>Writes the series of the current parameters to a CSV file</source>
        <extracomment>a screen reader&apos;s description of &quot;Export…&quot; on the Supervisor page; no room limit</extracomment>
        <translation>Schreibt die Reihe der aktuellen Parameter in eine CSV-Datei</translation>
    </message>
    <message>
        <source>opposition</source>
        <extracomment>a screen reader&apos;s name of the list of oppositions on the Supervisor page (Mars&apos;s and the outer planets&apos; events); no room limit</extracomment>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>date of the real sky, YYYY-MM-DD</source>
        <extracomment>a screen reader&apos;s name of the real sky&apos;s date field (keep YYYY-MM-DD: the format typed); no room limit</extracomment>
        <translation>Datum des echten Himmels, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Opens the real sky beside the model, day t_0 on the date</source>
        <extracomment>a screen reader&apos;s description of &quot;Show&quot; on the Supervisor page (t_0 is the parameter&apos;s name); no room limit</extracomment>
        <translation>Öffnet den echten Himmel neben dem Modell, Tag t_0 am Datum</translation>
    </message>
    <message>
        <source>Export the series</source>
        <extracomment>title of the file dialog of &quot;Export…&quot; on the Supervisor page</extracomment>
        <translation>Reihe exportieren</translation>
    </message>
    <message>
        <source>mars-series.csv</source>
        <extracomment>the file name the export proposes (keep .csv; letters, digits and - only)</extracomment>
        <translation>mars-reihe.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: keep &quot;(*.csv)&quot;</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>the export&apos;s progress dialog, above its bar (about 40 characters)</extracomment>
        <translation>Reihe wird exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>the export&apos;s progress dialog&apos;s button, about 75 px at 8 pt</extracomment>
        <translation>Abbrechen</translation>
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
        <translation>%1: %2 Bogensekunden, %3 AU bei größter Annäherung</translation>
    </message>
    <message>
        <source>closest of its cycle</source>
        <extracomment>The mark of the closest event of its cycle in the real sky&apos;s list (for Mars the perihelic oppositions).</extracomment>
        <translation>nächste ihres Zyklus</translation>
    </message>
    <message>
        <source>%1; the closest of its cycle</source>
        <extracomment>Added to what a screen reader says of a row of the real sky&apos;s list (%1) for the closest of its cycle.</extracomment>
        <translation>%1; die nächste ihres Zyklus</translation>
    </message>
    <message>
        <source>inferior conjunction</source>
        <extracomment>a screen reader&apos;s name of the list of events on the Supervisor page when the planet is an inner one (Mercury, Venus); no room limit</extracomment>
        <translation>untere Konjunktion</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>Headers of the real sky&apos;s list of oppositions (its popup&apos;s columns): the date, the planet&apos;s apparent diameter and distance at closest approach, and a mark; short.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>closest</source>
        <translation>nächste</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <extracomment>Supervisor page button (95 px wide): opens a lesson file.</extracomment>
        <translation>Lektion öffnen…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <extracomment>Supervisor page button (95 px wide): saves the page&apos;s settings as a lesson file.</extracomment>
        <translation>Lektion sichern…</translation>
    </message>
    <message>
        <source>Opens a lesson file and applies it (Ctrl+Shift+O)</source>
        <extracomment>What a screen reader hears of &quot;Open lesson…&quot;.</extracomment>
        <translation>Öffnet eine Lektionsdatei und übernimmt sie (Strg+Umschalt+O)</translation>
    </message>
    <message>
        <source>Saves this page&apos;s settings as a lesson file (Ctrl+S)</source>
        <extracomment>What a screen reader hears of &quot;Save lesson…&quot;.</extracomment>
        <translation>Speichert die Einstellungen dieser Seite als Lektionsdatei (Strg+S)</translation>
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
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Lesson files (*.mars)</source>
        <extracomment>The file dialog&apos;s filter for lesson files.</extracomment>
        <translation>Lektionsdateien (*.mars)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>The title of the file dialog that opens a lesson.</extracomment>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Keep the trace of the animation</source>
        <extracomment>The chart&apos;s menu (a right click on it), a check item: the bubbles of the last animation stay on the chart</extracomment>
        <translation>Spur der Animation behalten</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <extracomment>The title of the worksheet&apos;s print preview.</extracomment>
        <translation>Arbeitsblatt drucken</translation>
    </message>
</context>
<context>
    <name>mars::THelpWindow</name>
    <message>
        <source>Mars: help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Mars: Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>a screen reader&apos;s name of the help window; no room limit</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>a screen reader&apos;s name of the help&apos;s text; no room limit</extracomment>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitView</name>
    <message>
        <source>orbit view</source>
        <extracomment>a screen reader&apos;s name of the orbit view; no room limit</extracomment>
        <translation>Bahnansicht</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitWindows</name>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>the orbit window&apos;s title</extracomment>
        <translation>Mars: die Bahnen</translation>
    </message>
</context>
<context>
    <name>mars::TSkyPathView</name>
    <message>
        <source>path of %1 on the sky</source>
        <extracomment>The sky view&apos;s accessible name, for a planet other than Mars (%1).</extracomment>
        <translation>Weg von %1 am Himmel</translation>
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
        <translation>Mars in Opposition</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>The worksheet&apos;s date line: %1 the date it is printed on.</extracomment>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Real sky from %1</source>
        <extracomment>After the printed date: %1 the real sky&apos;s date (day t_0).</extracomment>
        <translation>Echter Himmel vom %1</translation>
    </message>
    <message>
        <source>Moment shown: %1</source>
        <extracomment>The worksheet&apos;s line on the moment the views show: %1 time, angle and diameter as the fields say them.</extracomment>
        <translation>Gezeigter Zeitpunkt: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>The retrograde loop</source>
        <translation>Die rückläufige Schleife</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>Column heads of the worksheet&apos;s table: the model&apos;s figures, and the real sky&apos;s.</extracomment>
        <translation>Kreisbahnmodell</translation>
    </message>
    <message>
        <source>real sky</source>
        <translation>echter Himmel</translation>
    </message>
    <message>
        <source>first station (days from opposition)</source>
        <extracomment>Rows of the worksheet&apos;s table.</extracomment>
        <translation>erster Stillstand (Tage ab Opposition)</translation>
    </message>
    <message>
        <source>second station</source>
        <translation>zweiter Stillstand</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <translation>rückläufig, Tage</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>retrograde arc</source>
        <translation>rückläufiger Bogen</translation>
    </message>
</context>
<context>
    <name>tk::Picture</name>
    <message>
        <source>this build writes no SVG</source>
        <translation>diese Version schreibt kein SVG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>The title of the Save picture dialog.</extracomment>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>A view&apos;s context menu: save the view as a PNG or SVG file.</extracomment>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>A view&apos;s context menu: put the view&apos;s picture on the clipboard.</extracomment>
        <translation>Bild kopieren</translation>
    </message>
</context>
<context>
    <name>tk::TChart</name>
    <message>
        <source>No points</source>
        <extracomment>a screen reader&apos;s description of a chart without points; no room limit</extracomment>
        <translation>Keine Punkte</translation>
    </message>
    <message>
        <source>Points at %1</source>
        <extracomment>a screen reader&apos;s description of a chart&apos;s points (%1: their values, separated by commas); no room limit</extracomment>
        <translation>Punkte bei %1</translation>
    </message>
</context>
</TS>
