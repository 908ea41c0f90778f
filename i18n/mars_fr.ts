<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Chart</name>
    <message>
        <source> (as a map: east on the right)</source>
        <translation> (comme sur une carte&#xa0;: est à droite)</translation>
    </message>
</context>
<context>
    <name>Chart trace</name>
    <message>
        <source>day %1</source>
        <translation>jour %1</translation>
    </message>
    <message>
        <source>opposition, %1</source>
        <translation>opposition, %1</translation>
    </message>
    <message>
        <source>station, %1</source>
        <translation>station, %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how Mars is seen from Earth over the days around opposition: its direction and angular diameter, with Earth and Mars on circular, coplanar orbits.</source>
        <extracomment>--help: what the program does, below the usage line (wrapped at 79 characters by the help)</extracomment>
        <translation>Montre comment Mars est vu depuis la Terre pendant les jours qui entourent l&apos;opposition&#xa0;: sa direction et son diamètre apparent, la Terre et Mars étant sur des orbites circulaires et dans un même plan.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>--help: the option --help (the help wraps its lines)</extracomment>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <extracomment>--help: the option --version</extracomment>
        <translation>Affiche la version du programme et termine.</translation>
    </message>
    <message>
        <source>Shows the Supervisor page, which holds every parameter of the model, with its &quot;Change&quot; button.</source>
        <extracomment>--help: the option --supervisor (&quot;Change&quot; is the button&apos;s caption)</extracomment>
        <translation>Affiche la page Superviseur, qui contient tous les paramètres du modèle, avec son bouton «&#xa0;Modifier&#xa0;».</translation>
    </message>
    <message>
        <source>Writes the series as CSV to standard output, one row per slider position, and ends without a window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Écrit la série au format CSV sur la sortie standard, une ligne par position du curseur, et termine sans fenêtre.</translation>
    </message>
    <message>
        <source>With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor page reads it.</source>
        <extracomment>--help: the option --set (%1: the parameters&apos; names with their units; keep NAME and VALUE, the option&apos;s words)</extracomment>
        <translation>Avec --table&#xa0;: donne au paramètre NAME (%1) la valeur VALUE, lue comme la page Superviseur la lit.</translation>
    </message>
    <message>
        <source>The real sky from a planetary theory beside the model, day t_0 falling on DATE (an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; next: the next opposition from today): in the orbit window, as columns of --table, or as figures with --summary. Longitudes are geocentric ecliptic, equinox of date, light time taken off; the opposition is when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT).</source>
        <extracomment>--help: the option --real (keep DATE, next and the option names)</extracomment>
        <translation>Le ciel réel, d&apos;après une théorie planétaire, à côté du modèle, le jour t_0 tombant à la date DATE (une opposition de Mars, dans le calendrier grégorien proleptique, années 1000 à 3000&#xa0;; next&#xa0;: la prochaine opposition à partir d&apos;aujourd&apos;hui)&#xa0;: dans la fenêtre des orbites, en colonnes de --table, ou en chiffres avec --summary. Les longitudes sont écliptiques géocentriques, équinoxe de la date, corrigées du temps de lumière&#xa0;; l&apos;opposition est l&apos;instant où les longitudes apparentes du Soleil et de Mars diffèrent de 180 degrés (UT).</translation>
    </message>
    <message>
        <source>With --real: prints the stations, the retrograde days and arc and the diameter at opposition, real and in the circular model, and ends without a window.</source>
        <extracomment>--help: the option --summary</extracomment>
        <translation>Avec --real&#xa0;: affiche les stations, les jours et l&apos;arc du mouvement rétrograde et le diamètre à l&apos;opposition, réels et dans le modèle circulaire, et termine sans fenêtre.</translation>
    </message>
    <message>
        <source>Speaks the language CODE (%1) instead of the one the system or the window&apos;s choice gives.</source>
        <extracomment>--help: the option --lang (%1: the languages&apos; codes; keep CODE, the option&apos;s word)</extracomment>
        <translation>Parle la langue CODE (%1) au lieu de celle que donne le système ou le choix fait dans la fenêtre.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the argument)</extracomment>
        <translation>%1: argument inattendu &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: --set goes with --table.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --set va avec --table.</translation>
    </message>
    <message>
        <source>%1: --summary goes with --real.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary va avec --real.</translation>
    </message>
    <message>
        <source>%1: --summary and --table go apart.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary et --table s&apos;excluent.</translation>
    </message>
    <message>
        <source>%1: there is no language &apos;%2&apos; (%3).</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the code given, %3: the codes there are)</extracomment>
        <translation>%1: il n&apos;y a pas de langue &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1: %2 is not near an opposition of Mars; the nearest is %3.</source>
        <extracomment>a warning on the command line (%1: the program&apos;s name, %2: the date given, %3: the nearest opposition&apos;s date)</extracomment>
        <translation>%1: %2 n&apos;est pas proche d&apos;une opposition de Mars&#xa0;; la plus proche est le %3.</translation>
    </message>
    <message>
        <source>%1: --set needs NAME=VALUE, not &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: what followed --set; keep NAME=VALUE)</extracomment>
        <translation>%1: --set demande NAME=VALUE, pas &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: no parameter &apos;%2&apos; to set.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the parameter&apos;s name)</extracomment>
        <translation>%1: aucun paramètre &apos;%2&apos; à définir.</translation>
    </message>
    <message>
        <source>With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) instead of Mars&apos;s, the circular model with its preset, around its opposition (inferior conjunction for Mercury and Venus).</source>
        <translation>Avec --summary&#xa0;: les boucles de NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus ou Neptune) au lieu de celles de Mars, le modèle circulaire avec son préréglage, autour de son opposition (conjonction inférieure pour Mercury et Venus).</translation>
    </message>
    <message>
        <source>%1: --planet goes with --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --planet va avec --summary.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</source>
        <translation>&apos;%1&apos; n&apos;est pas une planète des préréglages (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</translation>
    </message>
    <message>
        <source>Inferior conjunction of %1: %2 UT
</source>
        <extracomment>--summary --planet Mercury or Venus: the first line (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Conjonction inférieure de %1&#xa0;: %2 UT
</translation>
    </message>
    <message>
        <source>Opposition of %1: %2 UT
</source>
        <extracomment>--summary --planet: the first line for an outer planet (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Opposition de %1&#xa0;: %2 UT
</translation>
    </message>
    <message>
        <source>%1: a lesson file opens in the window, not with --table or --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: un fichier de leçon s&apos;ouvre dans la fenêtre, pas avec --table ni --summary.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>write error</source>
        <extracomment>why standard output could not be written, when the system says nothing more</extracomment>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why standard output could not be written (%1: the system&apos;s own words)</extracomment>
        <translation>le disque est plein (%1)</translation>
    </message>
    <message>
        <source>[... %1 characters ...]</source>
        <extracomment>stands for the middle of a very long value an error repeats (%1: its length in characters)</extracomment>
        <translation>[... %1 caractères ...]</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: why)</extracomment>
        <translation>%1: impossible d&apos;écrire sur la sortie standard&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Constellation</name>
    <message>
        <source>Andromeda</source>
        <translation>Andromède</translation>
    </message>
    <message>
        <source>Antlia</source>
        <translation>Machine pneumatique</translation>
    </message>
    <message>
        <source>Apus</source>
        <translation>Oiseau de paradis</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>Aigle</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Autel</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Auriga</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Boötes</source>
        <translation>Bouvier</translation>
    </message>
    <message>
        <source>Caelum</source>
        <translation>Burin</translation>
    </message>
    <message>
        <source>Camelopardalis</source>
        <translation>Girafe</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Canes Venatici</source>
        <translation>Chiens de chasse</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>Grand Chien</translation>
    </message>
    <message>
        <source>Canis Minor</source>
        <translation>Petit Chien</translation>
    </message>
    <message>
        <source>Capricornus</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>Carène</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>Cassiopée</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>Centaure</translation>
    </message>
    <message>
        <source>Cepheus</source>
        <translation>Céphée</translation>
    </message>
    <message>
        <source>Cetus</source>
        <translation>Baleine</translation>
    </message>
    <message>
        <source>Chamaeleon</source>
        <translation>Caméléon</translation>
    </message>
    <message>
        <source>Circinus</source>
        <translation>Compas</translation>
    </message>
    <message>
        <source>Columba</source>
        <translation>Colombe</translation>
    </message>
    <message>
        <source>Coma Berenices</source>
        <translation>Chevelure de Bérénice</translation>
    </message>
    <message>
        <source>Corona Austrina</source>
        <translation>Couronne australe</translation>
    </message>
    <message>
        <source>Corona Borealis</source>
        <translation>Couronne boréale</translation>
    </message>
    <message>
        <source>Corvus</source>
        <translation>Corbeau</translation>
    </message>
    <message>
        <source>Crater</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Crux</source>
        <translation>Croix du Sud</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>Cygne</translation>
    </message>
    <message>
        <source>Delphinus</source>
        <translation>Dauphin</translation>
    </message>
    <message>
        <source>Dorado</source>
        <translation>Dorade</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Equuleus</source>
        <translation>Petit Cheval</translation>
    </message>
    <message>
        <source>Eridanus</source>
        <translation>Éridan</translation>
    </message>
    <message>
        <source>Fornax</source>
        <translation>Fourneau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Hercules</source>
        <translation>Hercule</translation>
    </message>
    <message>
        <source>Horologium</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hydre</translation>
    </message>
    <message>
        <source>Hydrus</source>
        <translation>Hydre mâle</translation>
    </message>
    <message>
        <source>Indus</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Lacerta</source>
        <translation>Lézard</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Leo Minor</source>
        <translation>Petit Lion</translation>
    </message>
    <message>
        <source>Lepus</source>
        <translation>Lièvre</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Lupus</source>
        <translation>Loup</translation>
    </message>
    <message>
        <source>Lynx</source>
        <translation>Lynx</translation>
    </message>
    <message>
        <source>Lyra</source>
        <translation>Lyre</translation>
    </message>
    <message>
        <source>Mensa</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Microscopium</source>
        <translation>Microscope</translation>
    </message>
    <message>
        <source>Monoceros</source>
        <translation>Licorne</translation>
    </message>
    <message>
        <source>Musca</source>
        <translation>Mouche</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Octans</source>
        <translation>Octant</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <translation>Ophiuchus</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>Orion</translation>
    </message>
    <message>
        <source>Pavo</source>
        <translation>Paon</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Pégase</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>Persée</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Pictor</source>
        <translation>Peintre</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Piscis Austrinus</source>
        <translation>Poisson austral</translation>
    </message>
    <message>
        <source>Puppis</source>
        <translation>Poupe</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>Boussole</translation>
    </message>
    <message>
        <source>Reticulum</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Sagitta</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Scorpius</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sculptor</source>
        <translation>Sculpteur</translation>
    </message>
    <message>
        <source>Scutum</source>
        <translation>Écu de Sobieski</translation>
    </message>
    <message>
        <source>Serpens</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Sextans</source>
        <translation>Sextant</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Telescopium</source>
        <translation>Télescope</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangulum Australe</source>
        <translation>Triangle austral</translation>
    </message>
    <message>
        <source>Tucana</source>
        <translation>Toucan</translation>
    </message>
    <message>
        <source>Ursa Major</source>
        <translation>Grande Ourse</translation>
    </message>
    <message>
        <source>Ursa Minor</source>
        <translation>Petite Ourse</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Voiles</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Volans</source>
        <translation>Poisson volant</translation>
    </message>
    <message>
        <source>Vulpecula</source>
        <translation>Petit Renard</translation>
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
        <translation>Mouvement rétrograde de Mars</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition, and why it turns back</source>
        <extracomment>the menu of applications&apos; tool tip for the program (the desktop entry&apos;s Comment); one line</extracomment>
        <translation>Voir comment Mars se déplace dans le ciel autour de l&apos;opposition, et pourquoi il rebrousse chemin</translation>
    </message>
    <message>
        <source>Mars;opposition;retrograde;orbit;planet;astronomy;</source>
        <extracomment>words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons, the last one too; the English words may stay beside yours)</extracomment>
        <translation>Mars;opposition;rétrograde;boucle;orbite;planète;astronomie;retrograde;orbit;planet;astronomy;</translation>
    </message>
    <message>
        <source>Supervisor Mode</source>
        <extracomment>the desktop entry&apos;s action that opens the program in supervisor mode, in the menu of applications</extracomment>
        <translation>Mode superviseur</translation>
    </message>
    <message>
        <source>Next Opposition in the Real Sky</source>
        <extracomment>the desktop entry&apos;s action that opens the real sky at the next opposition, in the menu of applications</extracomment>
        <translation>Prochaine opposition dans le ciel réel</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition</source>
        <extracomment>the software centre&apos;s one-line summary of the program (AppStream summary); no full stop</extracomment>
        <translation>Voir comment Mars se déplace dans le ciel autour de l&apos;opposition</translation>
    </message>
    <message>
        <source>Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move on circular, coplanar orbits round the Sun; for every moment the program computes the direction in which Mars is seen and its angular diameter, exactly to the last digit shown.</source>
        <extracomment>the software centre&apos;s description of the program, first paragraph (AppStream description)</extracomment>
        <translation>Mars montre comment Mars est vu depuis la Terre pendant les jours qui entourent l&apos;opposition. La Terre et Mars se déplacent autour du Soleil sur des orbites circulaires et coplanaires ; pour chaque instant, le programme calcule la direction dans laquelle Mars est vu et son diamètre apparent, exactement jusqu&apos;au dernier chiffre affiché.</translation>
    </message>
    <message>
        <source>A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards through opposition, and forwards again. Teachers can open every parameter of the model with the --supervisor option.</source>
        <extracomment>the software centre&apos;s description of the program, second paragraph (AppStream description); keep the option --supervisor as it is</extracomment>
        <translation>Un curseur choisit l&apos;instant et un graphique montre Mars sous la forme d&apos;une bulle rouge sur une échelle de degrés. « Animer » fait défiler le curseur pour que la bulle trace la boucle rétrograde : en avant, en arrière pendant l&apos;opposition, puis de nouveau en avant. Les enseignants peuvent ouvrir chaque paramètre du modèle avec l&apos;option --supervisor.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Axis Minimum Value must be &lt;= Maximum</source>
        <extracomment>error box text when an axis&apos; minimum is set above its maximum (the box adds the full stop)</extracomment>
        <translation>La valeur minimale de l&apos;axe doit être &lt;= au maximum</translation>
    </message>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <extracomment>error box text when an axis&apos; maximum is set below its minimum (the box adds the full stop)</extracomment>
        <translation>La valeur maximale de l&apos;axe doit être &gt;= au minimum</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <extracomment>error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds the full stop</extracomment>
        <translation>&apos;&apos;%1&apos;&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full stop</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD, or next).</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the text given); &quot;next&quot; and YYYY-MM-DD are what the user types, keep them</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas une date (YYYY-MM-DD, ou next).</translation>
    </message>
    <message>
        <source>%1 is outside the years %2 to %3 the planetary theory covers.</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the date given, %2 and %3: the first and last year)</extracomment>
        <translation>%1 est hors des années %2 à %3 que couvre la théorie planétaire.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Chart</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Superviseur</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>button on the Chart page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Animer</translation>
    </message>
    <message>
        <source>time=</source>
        <extracomment>label on the Chart page, 28 px at 8 pt (up to the field after it)</extracomment>
        <translation>temps=</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>label on the Chart page, 19 px at 8 pt (up to the field after it)
----------
label on the Supervisor page, 19 px at 8 pt (up to the field after it)</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Angle=</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Angle=</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Angular diameter of Mars=</source>
        <extracomment>label on the Chart page, 129 px at 8 pt (up to the field after it)</extracomment>
        <translation>Diamètre apparent de Mars=</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Planet Data</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Données des planètes</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Radius of the Earth&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 125 px at 8 pt (up to the field after it)</extracomment>
        <translation>Rayon de l&apos;orbite terrestre</translation>
    </message>
    <message>
        <source>thousand kilometers</source>
        <extracomment>label on the Supervisor page, 96 px at 8 pt (up to the field after it)</extracomment>
        <translation>milliers de km</translation>
    </message>
    <message>
        <source>Radius of the Mars&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 122 px at 8 pt (up to the field after it)</extracomment>
        <translation>Rayon de l&apos;orbite de Mars</translation>
    </message>
    <message>
        <source>w1=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w1=</translation>
    </message>
    <message>
        <source>per day</source>
        <extracomment>label on the Supervisor page, 37 px at 8 pt (up to the field after it)</extracomment>
        <translation>par jour</translation>
    </message>
    <message>
        <source>w2=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w2=</translation>
    </message>
    <message>
        <source>Diameter of Mars </source>
        <extracomment>label on the Supervisor page, 85 px at 8 pt (up to the field after it)</extracomment>
        <translation>Diamètre de Mars </translation>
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
        <translation>Nombre d&apos;intervalles=</translation>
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
        <translation>Délai d&apos;anim.=</translation>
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
        <translation>Planète</translation>
    </message>
    <message>
        <source>Real sky</source>
        <extracomment>label on the Supervisor page, 44 px at 8 pt (up to the field after it)</extracomment>
        <translation>Ciel réel</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>moment</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>instant</translation>
    </message>
    <message>
        <source>Picks the moment shown, from the start of the time span to its end</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Choisit l&apos;instant affiché, du début à la fin de la période</translation>
    </message>
    <message>
        <source>time, days</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>temps, jours</translation>
    </message>
    <message>
        <source>The moment shown, in days</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>L&apos;instant affiché, en jours</translation>
    </message>
    <message>
        <source>angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>angle, degrés</translation>
    </message>
    <message>
        <source>The direction of Mars seen from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>La direction dans laquelle Mars est vu depuis la Terre, en degrés</translation>
    </message>
    <message>
        <source>angular diameter of Mars, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>diamètre apparent de Mars, degrés</translation>
    </message>
    <message>
        <source>How large Mars looks from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>La taille apparente de Mars vue depuis la Terre, en degrés</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of Mars</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Fait défiler le curseur du début à la fin&#xa0;: la bulle trace le mouvement apparent de Mars</translation>
    </message>
    <message>
        <source>Applies the parameters of this page</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Applique les paramètres de cette page</translation>
    </message>
    <message>
        <source>radius of the Earth&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>rayon de l&apos;orbite terrestre, milliers de kilomètres</translation>
    </message>
    <message>
        <source>radius of the Mars&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>rayon de l&apos;orbite de Mars, milliers de kilomètres</translation>
    </message>
    <message>
        <source>w1, Earth&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w1, vitesse angulaire de la Terre, radians par jour</translation>
    </message>
    <message>
        <source>w2, Mars&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w2, vitesse angulaire de Mars, radians par jour</translation>
    </message>
    <message>
        <source>Derived from w1 and the two radii</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Déduit de w1 et des deux rayons</translation>
    </message>
    <message>
        <source>diameter of Mars, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>diamètre de Mars, milliers de kilomètres</translation>
    </message>
    <message>
        <source>t_min, day at the start of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_min, jour au début du curseur</translation>
    </message>
    <message>
        <source>t_Max, day at the end of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_Max, jour à la fin du curseur</translation>
    </message>
    <message>
        <source>t_0, day of opposition</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_0, jour de l&apos;opposition</translation>
    </message>
    <message>
        <source>tetay_min, lower end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_min, bas de l&apos;axe vertical, degrés</translation>
    </message>
    <message>
        <source>tetay_Max, upper end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_Max, haut de l&apos;axe vertical, degrés</translation>
    </message>
    <message>
        <source>number of time divisions</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>nombre d&apos;intervalles de temps</translation>
    </message>
    <message>
        <source>animate delay, milliseconds</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>délai de l&apos;animation, millisecondes</translation>
    </message>
    <message>
        <source>tetax_min, left end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_min, extrémité gauche de l&apos;axe horizontal, degrés</translation>
    </message>
    <message>
        <source>tetax_Max, right end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_Max, extrémité droite de l&apos;axe horizontal, degrés</translation>
    </message>
    <message>
        <source>tetax_0, offset added to the angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_0, décalage ajouté à l&apos;angle, degrés</translation>
    </message>
    <message>
        <source>Angular diameter of %1=</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Diamètre apparent de %1=</translation>
    </message>
    <message>
        <source>Radius of %1&apos;s orbit</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Rayon de l&apos;orbite de %1</translation>
    </message>
    <message>
        <source>Diameter of %1 </source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Diamètre de %1 </translation>
    </message>
    <message>
        <source>%1 position Degree</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>Position de %1 en degrés</translation>
    </message>
    <message>
        <source>angular diameter of %1, degrees</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>diamètre apparent de %1, degrés</translation>
    </message>
    <message>
        <source>radius of %1&apos;s orbit, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>rayon de l&apos;orbite de %1, milliers de kilomètres</translation>
    </message>
    <message>
        <source>diameter of %1, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>diamètre de %1, milliers de kilomètres</translation>
    </message>
    <message>
        <source>w2, %1&apos;s angular speed, radians per day</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>w2, vitesse angulaire de %1, radians par jour</translation>
    </message>
    <message>
        <source>The direction of %1 seen from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>La direction dans laquelle %1 est vu depuis la Terre, en degrés</translation>
    </message>
    <message>
        <source>How large %1 looks from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>La taille apparente de %1 vue depuis la Terre, en degrés</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of %1</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Fait défiler le curseur du début à la fin&#xa0;: la bulle trace le mouvement apparent de %1</translation>
    </message>
    <message>
        <source>Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth through %1 to the stars; orbits to scale, sizes and the stars&apos; distance not.
Click or Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.
F1: help, why %1 turns back.</source>
        <extracomment>tool tip of the orbit view on the Chart page (%1: the planet&apos;s name; lines break where the text breaks, about 60 characters a line)</extracomment>
        <translation>Pourquoi la boucle se forme&#xa0;: les orbites vues d&apos;au-dessus du Soleil, et la ligne de visée de la Terre vers les étoiles en passant par %1&#xa0;; orbites à l&apos;échelle, tailles et distance des étoiles non.
Clic ou Ctrl+T&#xa0;: vu depuis la Terre. Double-clic ou Ctrl+O&#xa0;: dans une fenêtre à part, avec une légende.
F1&#xa0;: aide, pourquoi %1 rebrousse chemin.</translation>
    </message>
    <message>
        <source>%1 is not shown yet</source>
        <extracomment>a screen reader&apos;s description of the chart before a position is shown (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 n&apos;est pas encore affiché</translation>
    </message>
    <message>
        <source>%2 at an angle of %1 degrees</source>
        <extracomment>a screen reader&apos;s description of the chart&apos;s bubble (%1: the angle as its field shows it, %2: the planet&apos;s name); no room limit</extracomment>
        <translation>%2 à un angle de %1 degrés</translation>
    </message>
    <message>
        <source>%1 off the scale</source>
        <extracomment>a screen reader&apos;s description of the chart when the bubble is off its scale (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 hors de l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mars at opposition: what you see</source>
        <extracomment>the help window&apos;s document title (the window&apos;s own title is &quot;Mars: help&quot;)</extracomment>
        <translation>Mars à l&apos;opposition&#xa0;: ce que l&apos;on voit</translation>
    </message>
    <message>
        <source>What you see</source>
        <extracomment>the help&apos;s main heading</extracomment>
        <translation>Ce que l&apos;on voit</translation>
    </message>
    <message>
        <source>Earth and Mars go round the Sun on circles, in the same plane and the same
direction. Earth, on the inner circle, goes round faster. The program shows
in which direction Mars is seen from Earth, day by day, over the weeks around
&lt;b&gt;opposition&lt;/b&gt;: the day Earth passes between the Sun and Mars.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>La Terre et Mars tournent autour du Soleil sur des cercles, dans le même plan et
dans le même sens. La Terre, sur le cercle intérieur, tourne plus vite. Le
programme montre dans quelle direction on voit Mars depuis la Terre, jour après
jour, pendant les semaines autour de l&apos;&lt;b&gt;opposition&lt;/b&gt;&#xa0;: le jour où la Terre
passe entre le Soleil et Mars.</translation>
    </message>
    <message>
        <source>Why Mars turns back: the loop</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Pourquoi Mars rebrousse chemin&#xa0;: la boucle</translation>
    </message>
    <message>
        <source>The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of sight from Earth through Mars, and the orange trail of Mars among the stars turning back.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Les orbites vues du nord, le Soleil au centre&#xa0;: la Terre sur l&apos;orbite intérieure, Mars sur l&apos;orbite extérieure, la ligne de visée de la Terre passant par Mars, et la trace orange de Mars parmi les étoiles qui revient en arrière.</translation>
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
        <translation>La plupart du temps, Mars se déplace vers l&apos;&lt;b&gt;est&lt;/b&gt; parmi les étoiles (vers la
droite sur le graphique et en bas du dessin)&#xa0;: il tourne autour du Soleil, et la
ligne de visée depuis la Terre le suit. Autour de l&apos;opposition, la Terre, sur la
piste intérieure, &lt;b&gt;dépasse&lt;/b&gt; Mars, comme un coureur plus rapide double un plus
lent dans un couloir intérieur. Vu depuis la Terre qui le dépasse, Mars prend
alors du retard&#xa0;: sa ligne de visée pivote vers l&apos;&lt;b&gt;ouest&lt;/b&gt; par rapport aux
étoiles pendant une dizaine de semaines. C&apos;est le &lt;b&gt;mouvement rétrograde&lt;/b&gt;.
Les deux jours où Mars semble immobile, avant et après, sont les
&lt;b&gt;stations&lt;/b&gt;. Rien ne change pour Mars lui-même&#xa0;: la boucle est la vue depuis
une Terre en mouvement.</translation>
    </message>
    <message>
        <source>The stars are so far away that the line of sight and the same direction
taken from the Sun (dashed in the drawing) point at the same star: the red
mark on the ring of stars is Mars&apos;s place among them, and the orange trail
is its path since the last &quot;Animate&quot;.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Les étoiles sont si lointaines que la ligne de visée et la même direction prise
depuis le Soleil (en tirets sur le dessin) visent la même étoile&#xa0;: la marque
rouge sur l&apos;anneau des étoiles est la place de Mars parmi elles, et la trace
orange est son chemin depuis le dernier «&#xa0;Animer&#xa0;».</translation>
    </message>
    <message>
        <source>The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Le même instant vu avec la Terre gardée au centre&#xa0;: le Soleil et Mars tournent autour d&apos;elle, et Mars trace sa boucle.</translation>
    </message>
    <message>
        <source>Seen with Earth kept still at the centre, Mars traces a loop: this is the
same motion, drawn from the north with Earth held still. From Earth one sees
only the &lt;b&gt;direction&lt;/b&gt; of Mars, the red mark on the ring of stars; the loop&apos;s
in and out is Mars&apos;s &lt;b&gt;distance&lt;/b&gt; from Earth, which the sky does not show.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Avec la Terre immobile au centre, Mars trace une boucle&#xa0;: c&apos;est le même
mouvement, dessiné vu du nord avec la Terre tenue fixe. Depuis la Terre, on ne
voit que la &lt;b&gt;direction&lt;/b&gt; de Mars, la marque rouge sur l&apos;anneau des étoiles&#xa0;;
les avancées et reculs de la boucle sont la &lt;b&gt;distance&lt;/b&gt; de Mars à la Terre,
que le ciel ne montre pas.</translation>
    </message>
    <message>
        <source>The numbers</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Les nombres</translation>
    </message>
    <message>
        <source>&lt;b&gt;time=&lt;/b&gt;: the moment shown, in &lt;b&gt;days&lt;/b&gt; from the start of the
span; opposition is in the middle.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;temps=&lt;/b&gt;&#xa0;: l&apos;instant affiché, en &lt;b&gt;jours&lt;/b&gt; depuis le début de la
période&#xa0;; l&apos;opposition est au milieu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angle=&lt;/b&gt;: the direction in which Mars is seen from Earth, in
&lt;b&gt;degrees&lt;/b&gt;, measured along the orbits&apos; plane from its direction at
opposition; it grows eastwards (to the right). Three decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Angle=&lt;/b&gt;&#xa0;: la direction dans laquelle on voit Mars depuis la Terre, en
&lt;b&gt;degrés&lt;/b&gt;, mesurée dans le plan des orbites à partir de sa direction à
l&apos;opposition&#xa0;; elle augmente vers l&apos;est (vers la droite). Trois décimales.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angular diameter of Mars=&lt;/b&gt;: how large Mars looks, in
&lt;b&gt;degrees&lt;/b&gt; (0.00496 degrees is about 18 seconds of arc); it is largest at
opposition, when Mars is nearest. Five decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Diamètre apparent de Mars=&lt;/b&gt;&#xa0;: la taille apparente de Mars, en
&lt;b&gt;degrés&lt;/b&gt; (0.00496 degré font environ 18 secondes d&apos;arc)&#xa0;; il est maximal à
l&apos;opposition, quand Mars est au plus près. Cinq décimales.</translation>
    </message>
    <message>
        <source>On the chart the red bubble marks the &lt;b&gt;angle&lt;/b&gt;; its size stays the
same: how large Mars looks is the number in the third field.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>Sur le graphique, la bulle rouge marque l&apos;&lt;b&gt;angle&lt;/b&gt;&#xa0;; sa taille ne change
pas&#xa0;: la taille apparente de Mars est le nombre du troisième champ.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Ce que le modèle laisse de côté</translation>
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
        <translation>Les orbites sont dessinées comme des cercles dans un seul plan, chaque planète à
vitesse constante. Les orbites réelles sont des ellipses, légèrement inclinées
l&apos;une par rapport à l&apos;autre&#xa0;: le vrai Mars se déplace aussi vers le nord et le sud,
si bien que son chemin dans le ciel est une boucle ou un zigzag, pas une ligne, et
les oppositions réelles diffèrent en taille et en date d&apos;une fois à l&apos;autre (tous
les 15 ou 17 ans, Mars s&apos;approche beaucoup plus). Sur le dessin, les orbites sont
à l&apos;échelle&#xa0;; les tailles du Soleil et des planètes et la distance des étoiles ne
le sont pas.</translation>
    </message>
    <message>
        <source>Using the program</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Utiliser le programme</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider&lt;/b&gt; picks the day: drag it, or use the arrow keys (one
step), Page Up and Page Down, Home and End.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Le curseur&lt;/b&gt; choisit le jour&#xa0;: fais-le glisser, ou utilise les flèches (un
pas), Page préc. et Page suiv., Début et Fin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animate&lt;/b&gt; (or Enter) runs the slider from start to end.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Animer&lt;/b&gt; (ou Entrée) fait défiler le curseur du début à la fin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The chart&lt;/b&gt;: drag a rectangle to the right with the left mouse
button to zoom in, to the left to go back; drag with the right button to
move the view.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Le graphique&lt;/b&gt;&#xa0;: trace un rectangle vers la droite avec le bouton gauche de
la souris pour zoomer, vers la gauche pour revenir&#xa0;; fais glisser avec le bouton
droit pour déplacer la vue.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The orbit view&lt;/b&gt; beside the chart: click it or press Ctrl+T to see
it from Earth; double-click it or press Ctrl+O for a large window of its own
with a legend.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;La vue des orbites&lt;/b&gt; à côté du graphique&#xa0;: clique dessus ou appuie sur Ctrl+T
pour la voir depuis la Terre&#xa0;; double-clique ou appuie sur Ctrl+O pour l&apos;ouvrir
dans une grande fenêtre à part, avec une légende.</translation>
    </message>
    <message>
        <source>&lt;b&gt;This help&lt;/b&gt;: F1. Ctrl+Plus and Ctrl+Minus make the text larger and
smaller; Escape closes it.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Cette aide&lt;/b&gt;&#xa0;: F1. Ctrl+Plus et Ctrl+Moins agrandissent et réduisent le
texte&#xa0;; Échap la ferme.</translation>
    </message>
    <message>
        <source>Three lessons come with the program; a link opens one in the main window,
as a teacher&apos;s lesson file would:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars at opposition&lt;/a&gt; (the program&apos;s own
start), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;two real oppositions, 2027 and
2035&lt;/a&gt; (Mars far from the Sun and near it, beside the model), and
&lt;a href=&quot;lesson:inner-planet&quot;&gt;an inner planet, Venus&lt;/a&gt;.</source>
        <extracomment>a paragraph of the help with links to the lessons that come with the program (HTML: keep each &lt;a href&gt; and its lesson: address as they are; translate the links&apos; words); the window wraps the lines</extracomment>
        <translation>Trois leçons sont fournies avec le programme&#xa0;; un lien en ouvre une dans la fenêtre
principale, comme le ferait le fichier de leçon d&apos;un professeur&#xa0;:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars à l&apos;opposition&lt;/a&gt; (le démarrage habituel
du programme), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;deux oppositions réelles, 2027 et
2035&lt;/a&gt; (Mars loin du Soleil et près de lui, à côté du modèle), et
&lt;a href=&quot;lesson:inner-planet&quot;&gt;une planète intérieure, Venus&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>HelpActivities</name>
    <message>
        <source>Activities</source>
        <extracomment>the activities&apos; heading</extracomment>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Three short tasks for a lesson. The numbers below are the program&apos;s own,
worked out from the parameters applied, so they stay right when the
parameters change. Each task&apos;s link opens its lesson.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>Trois petites activités pour une leçon. Les nombres ci-dessous sont ceux du programme,
calculés à partir des paramètres appliqués&#xa0;: ils restent justes quand les
paramètres changent. Le lien de chaque activité ouvre sa leçon.</translation>
    </message>
    <message>
        <source>1. Step to the first station: what is Earth doing now?</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>1. Avance jusqu&apos;à la première station&#xa0;: que fait la Terre à ce moment-là&#xa0;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; move the slider until &lt;b&gt;time=&lt;/b&gt; shows about %1
(position %2 of the slider; the arrow keys move it one step). On the chart
the bubble stops there and turns back to the left. Now look at the orbit
view.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ce qu&apos;il faut faire&#xa0;:&lt;/b&gt; déplace le curseur jusqu&apos;à ce que &lt;b&gt;temps=&lt;/b&gt; affiche environ %1
(position %2 du curseur&#xa0;; les flèches le déplacent d&apos;un pas). Sur le graphique,
la bulle s&apos;arrête là et repart vers la gauche. Regarde maintenant la vue
des orbites.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; Earth is %3 days before opposition, catching up
with Mars on the inside track. The line of sight from Earth to Mars stops
turning east: Earth&apos;s own motion now turns it west as fast as Mars&apos;s motion
turns it east. Mars goes back for %4 days, to the second station at
time= %5, with opposition in the middle, at time= %6.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ce qu&apos;il faut observer&#xa0;:&lt;/b&gt; on est %3 jours avant l&apos;opposition, et la Terre rattrape
Mars sur l&apos;orbite intérieure. La ligne de visée de la Terre vers Mars cesse de
tourner vers l&apos;est&#xa0;: le mouvement propre de la Terre la fait maintenant tourner vers l&apos;ouest
aussi vite que le mouvement de Mars la fait tourner vers l&apos;est. Mars recule pendant %4 jours,
jusqu&apos;à la seconde station à temps= %5, avec l&apos;opposition au milieu, à temps= %6.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Open the lesson: the default opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Ouvrir la leçon&#xa0;: l&apos;opposition par défaut&lt;/a&gt;</translation>
    </message>
    <message>
        <source>2. Compare the retrograde arc of the model with the real sky of 2027 and 2035</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>2. Compare l&apos;arc rétrograde du modèle avec le ciel réel de 2027 et de 2035</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, pick the opposition of 2027 in
the &quot;Real sky&quot; list and press &quot;Show&quot;: the orbit window shows the real path
of Mars on the sky below the model&apos;s. Then do the same for the opposition of
2035.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ce qu&apos;il faut faire&#xa0;:&lt;/b&gt; en mode superviseur, choisis l&apos;opposition de 2027 dans
la liste «&#xa0;Ciel réel&#xa0;» et appuie sur «&#xa0;Afficher&#xa0;»&#xa0;: la fenêtre des orbites montre le chemin
réel de Mars dans le ciel, sous celui du modèle. Fais ensuite de même pour l&apos;opposition de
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
        <translation>&lt;b&gt;Ce qu&apos;il faut observer&#xa0;:&lt;/b&gt; le Mars du modèle recule de %7 degrés en %8
jours. Le Mars réel recule de %9 degrés en %10 jours autour de son opposition
du %11, quand il est loin du Soleil (opposition aphélique), et de %12 degrés en %13 jours
autour du %14, quand il est près du Soleil et de la Terre (opposition périhélique) et paraît plus grand&#xa0;:
%15 contre %16 secondes d&apos;arc. Les cercles du modèle donnent la même boucle à
chaque opposition. Les orbites réelles sont des ellipses&#xa0;: près du Soleil, Mars va
plus vite, donc la Terre le dépasse en moins de temps et la boucle est plus courte.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Open the lesson: an aphelic (2027) and a perihelic (2035) opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Ouvrir la leçon&#xa0;: une opposition aphélique (2027) et une périhélique (2035)&lt;/a&gt;</translation>
    </message>
    <message>
        <source>3. Find the synodic period from two loops</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>3. Trouve la période synodique à partir de deux boucles</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, set t_Max to %17 and n_div to
the same number (one day a step), press &quot;Change&quot;, then &quot;Animate&quot;. The slider
now passes two loops. For each loop read &lt;b&gt;time=&lt;/b&gt; at its middle, where
the bubble goes back fastest: that is the opposition. The difference of the
two times is the &lt;b&gt;synodic period&lt;/b&gt;, the time from one opposition to the
next.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ce qu&apos;il faut faire&#xa0;:&lt;/b&gt; en mode superviseur, mets t_Max à %17 et n_div au
même nombre (un jour par pas), appuie sur «&#xa0;Modifier&#xa0;», puis sur «&#xa0;Animer&#xa0;». Le curseur
parcourt maintenant deux boucles. Pour chaque boucle, lis &lt;b&gt;temps=&lt;/b&gt; en son milieu, là où
la bulle recule le plus vite&#xa0;: c&apos;est l&apos;opposition. La différence des
deux temps est la &lt;b&gt;période synodique&lt;/b&gt;, la durée entre une opposition et la
suivante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the oppositions fall at time= %6 and about
time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:
each day it gains w1 - w2 radians (its angular speed less Mars&apos;s), and
2 pi / (w1 - w2) = %19 days.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ce qu&apos;il faut observer&#xa0;:&lt;/b&gt; les oppositions tombent à temps= %6 et vers
temps= %18&#xa0;: à %19 jours d&apos;intervalle. Pendant ce temps, la Terre gagne un tour complet sur Mars&#xa0;:
chaque jour, elle gagne w1 - w2 radians (sa vitesse angulaire moins celle de Mars), et
2 pi / (w1 - w2) = %19 jours.</translation>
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
        <translation>jour %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angle as its field shows it); no room limit</extracomment>
        <translation>angle %1 degrés</translation>
    </message>
    <message>
        <source>angular diameter %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit</extracomment>
        <translation>diamètre apparent %1 degrés</translation>
    </message>
    <message>
        <source>Animation ended: %1.</source>
        <extracomment>announced when an animation ends (%1: the moment it ended on, &quot;day 200, angle ...&quot;); no room limit</extracomment>
        <translation>Animation terminée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>announced after the slider moved (%1: the moment, &quot;day 64, angle ...&quot;): the sentence&apos;s full stop</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Animation started.</source>
        <extracomment>announced when an animation starts; no room limit</extracomment>
        <translation>Animation démarrée.</translation>
    </message>
</context>
<context>
    <name>OrbitLegend</name>
    <message>
        <source>the Sun</source>
        <extracomment>legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)</extracomment>
        <translation>le Soleil</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>legend of the orbit window, beside a disc: Earth</extracomment>
        <translation>la Terre</translation>
    </message>
    <message>
        <source>Earth&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle: Earth&apos;s orbit</extracomment>
        <translation>orbite de la Terre</translation>
    </message>
    <message>
        <source>%1&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle (%1: the planet&apos;s name)</extracomment>
        <translation>orbite de %1</translation>
    </message>
    <message>
        <source>line of sight, from Earth through %1</source>
        <extracomment>legend of the orbit window, beside an arrow (%1: the planet&apos;s name)</extracomment>
        <translation>ligne de visée, de la Terre à travers %1</translation>
    </message>
    <message>
        <source>the same direction from the Sun</source>
        <extracomment>legend of the orbit window, beside a dashed line</extracomment>
        <translation>la même direction depuis le Soleil</translation>
    </message>
    <message>
        <source>%1&apos;s loop round Earth</source>
        <extracomment>legend of the orbit window seen from Earth, beside a line (%1: the planet&apos;s name)</extracomment>
        <translation>boucle de %1 autour de la Terre</translation>
    </message>
    <message>
        <source>the fixed stars</source>
        <extracomment>legend of the orbit window, beside a dotted circle</extracomment>
        <translation>les étoiles fixes</translation>
    </message>
    <message>
        <source>%1 among the stars</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (%1: the planet&apos;s name)</extracomment>
        <translation>%1 parmi les étoiles</translation>
    </message>
    <message>
        <source>its trail among the stars</source>
        <extracomment>legend of the orbit window, beside a line on the ring</extracomment>
        <translation>sa trace parmi les étoiles</translation>
    </message>
    <message>
        <source>angle 0 of the chart</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (&quot;0&quot; is the number, keep it)</extracomment>
        <translation>angle 0 du graphique</translation>
    </message>
    <message>
        <source>Not to scale: the sizes of the Sun and the planets, and the stars&apos; distance (they are far beyond the ring). The orbits are to scale.</source>
        <extracomment>below the orbit window&apos;s legend (about 14 em wide, wraps), and the end of the orbit view&apos;s spoken description</extracomment>
        <translation>Pas à l&apos;échelle&#xa0;: les tailles du Soleil et des planètes, et la distance des étoiles (elles sont bien au-delà de l&apos;anneau). Les orbites sont à l&apos;échelle.</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>a screen reader&apos;s name of the orbit window&apos;s legend; no room limit</extracomment>
        <translation>légende</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Language</source>
        <extracomment>The label of the page&apos;s choice of language, beside the form (a few words).</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The error box&apos;s button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>The box shown while the series is exported (one line).</extracomment>
        <translation>Exportation de la série…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The export box&apos;s button that stops it.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the orbits&apos; window and the help.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>What a screen reader says of the orbits&apos; window.</extracomment>
        <translation>Mars&#xa0;: les orbites</translation>
    </message>
    <message>
        <source>orbit view</source>
        <extracomment>What a screen reader says of the orbits&apos; drawing in its window.</extracomment>
        <translation>vue des orbites</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>What a screen reader says of the list of what the drawing shows.</extracomment>
        <translation>légende</translation>
    </message>
    <message>
        <source>Mars: help</source>
        <extracomment>What a screen reader says of the help window.</extracomment>
        <translation>Mars&#xa0;: aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader says of the help&apos;s text.</extracomment>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>How Mars is seen from Earth around opposition: its retrograde loop, to the last digit.</source>
        <extracomment>The page&apos;s description for search engines and the installed app (one sentence).</extracomment>
        <translation>Comment Mars est vu depuis la Terre autour de l&apos;opposition&#xa0;: sa boucle rétrograde, jusqu&apos;à la dernière décimale.</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The installed app&apos;s name.</extracomment>
        <translation>Mars à l&apos;opposition</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why a file could not be written (%1: the system&apos;s own words), after &quot;Cannot write &lt;path&gt;: &quot;</extracomment>
        <translation>le disque est plein (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>error box text (%1: the file&apos;s path, %2: why); the box adds the full stop</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>writing stopped</source>
        <extracomment>why a file could not be written: the export stopped (after &quot;Cannot write &lt;path&gt;: &quot;)</extracomment>
        <translation>écriture interrompue</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings</source>
        <translation>%1: le fichier de réglages ne peut pas être lu&#xa0;; il est laissé tel quel, et le programme démarre avec ses propres réglages</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>On the sky: %1&apos;s real path (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view for another planet&apos;s real sky (%1: its name), one line of about 80 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>Dans le ciel&#xa0;: chemin réel de %1 (orange) et modèle circulaire (rouge)&#xa0;; est, mouvement direct, →</translation>
    </message>
    <message>
        <source>The real path of %1 on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %2 real and %3 model positions%4.</source>
        <translation>Le chemin réel de %1 dans le ciel, longitude en abscisse et latitude en ordonnée, à côté du chemin du modèle circulaire sur l&apos;écliptique&#xa0;; %2 positions réelles et %3 du modèle%4.</translation>
    </message>
    <message>
        <source>As a map: east on the right</source>
        <translation>Comme sur une carte&#xa0;: est à droite</translation>
    </message>
    <message>
        <source>Facing south, northern hemisphere: east on the left</source>
        <translation>Face au sud, hémisphère Nord&#xa0;: est à gauche</translation>
    </message>
    <message>
        <source>Facing north, southern hemisphere: east on the right, north down</source>
        <translation>Face au nord, hémisphère Sud&#xa0;: est à droite, nord en bas</translation>
    </message>
    <message>
        <source>Facing south (northern hemisphere): real (orange), circular model (red); east, direct motion, ←</source>
        <translation>Face au sud (hémisphère Nord)&#xa0;: réel (orange), modèle circulaire (rouge)&#xa0;; est, mouvement direct, ←</translation>
    </message>
    <message>
        <source>Facing north (southern hemisphere): real (orange), circular model (red); east, direct motion, →; north down</source>
        <translation>Face au nord (hémisphère Sud)&#xa0;: réel (orange), modèle circulaire (rouge)&#xa0;; est, mouvement direct, →&#xa0;; nord en bas</translation>
    </message>
    <message>
        <source> Drawn as seen facing south from the northern hemisphere: east on the left, north up.</source>
        <translation> Dessiné tel qu&apos;on le voit face au sud depuis l&apos;hémisphère Nord&#xa0;: est à gauche, nord en haut.</translation>
    </message>
    <message>
        <source> Drawn as seen facing north from the southern hemisphere: east on the right, north down.</source>
        <translation> Dessiné tel qu&apos;on le voit face au nord depuis l&apos;hémisphère Sud&#xa0;: est à droite, nord en bas.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>the sky view&apos;s corner: the planet, the constellation it is in</comment>
        <translation>%1, constellation %2</translation>
    </message>
    <message>
        <source> %1 is in %2; the stars to magnitude 5 are drawn behind the paths.</source>
        <translation> %1 est dans la constellation %2&#xa0;; les étoiles jusqu&apos;à la magnitude 5 sont dessinées derrière les chemins.</translation>
    </message>
</context>
<context>
    <name>SkyMarks</name>
    <message>
        <source>Jan %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 janv.</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 févr.</translation>
    </message>
    <message>
        <source>Mar %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 mars</translation>
    </message>
    <message>
        <source>Apr %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 avr.</translation>
    </message>
    <message>
        <source>May %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 mai</translation>
    </message>
    <message>
        <source>Jun %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 juin</translation>
    </message>
    <message>
        <source>Jul %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 juil.</translation>
    </message>
    <message>
        <source>Aug %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 août</translation>
    </message>
    <message>
        <source>Sep %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 sept.</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 oct.</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 nov.</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 déc.</translation>
    </message>
    <message>
        <source>station %1</source>
        <extracomment>beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)</extracomment>
        <translation>station %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Opposition of Mars: %1 UT</source>
        <extracomment>--summary&apos;s first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Opposition de Mars&#xa0;: %1 UT</translation>
    </message>
    <message>
        <source>real</source>
        <extracomment>--summary: the head of the column of the real sky&apos;s figures (up to 18 characters)</extracomment>
        <translation>réel</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>--summary: the head of the column of the model&apos;s figures</extracomment>
        <translation>modèle circulaire</translation>
    </message>
    <message>
        <source>first station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>première station</translation>
    </message>
    <message>
        <source>second station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>seconde station</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>rétrograde, jours</translation>
    </message>
    <message>
        <source>retrograde arc, degrees</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>arc rétrograde, degrés</translation>
    </message>
    <message>
        <source>diameter at opposition, &quot;</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>diamètre à l&apos;opposition, &quot;</translation>
    </message>
    <message>
        <source>%1 (%2 d)</source>
        <extracomment>--summary: the model&apos;s date of a station and its day counted from opposition (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)</extracomment>
        <translation>%1 (%2 j)</translation>
    </message>
    <message>
        <source>diameter at conjunction, &quot;</source>
        <extracomment>--summary --planet Mercury or Venus: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>diamètre à la conjonction, &quot;</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <extracomment>error box text for an error of no known kind</extracomment>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TOrbitWords</name>
    <message>
        <source>Sun
from the north</source>
        <extracomment>top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun</extracomment>
        <translation>Soleil
vu du nord</translation>
    </message>
    <message>
        <source>Earth
from the north</source>
        <extracomment>top left of the orbit view: two short lines, the view centred on Earth</extracomment>
        <translation>Terre
vue du nord</translation>
    </message>
    <message>
        <source>orbits to scale;
sizes and stars not</source>
        <extracomment>top right of the orbit view, where there is room (the large window): two short lines</extracomment>
        <translation>orbites à l&apos;échelle&#xa0;;
tailles, étoiles non</translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right</extracomment>
        <translation>est</translation>
    </message>
    <message>
        <source>Seen from above the Sun</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from above the Sun); the next part follows</extracomment>
        <translation>Vu d&apos;au-dessus du Soleil</translation>
    </message>
    <message>
        <source>Seen from Earth</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from Earth); the next part follows</extracomment>
        <translation>Vu depuis la Terre</translation>
    </message>
    <message>
        <source>: the orbits of Earth and %1.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description when no position is shown (%1: the planet&apos;s name)</extracomment>
        <translation>: les orbites de la Terre et de %1.</translation>
    </message>
    <message numerus="yes">
        <source>: the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on the ring of stars.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description (%1: the angle as its field shows it, %2: how many earlier directions (the form follows it), %3: the planet&apos;s name)</extracomment>
        <translation>
            <numerusform>: la ligne de visée de la Terre à travers %3 pointe à %1 degrés&#xa0;; %2 direction antérieure marquée sur l&apos;anneau des étoiles.</numerusform>
            <numerusform>: la ligne de visée de la Terre à travers %3 pointe à %1 degrés&#xa0;; %2 directions antérieures marquées sur l&apos;anneau des étoiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>an angle off the scale</source>
        <extracomment>stands for the angle in the orbit view&apos;s description when the angle field cannot show it</extracomment>
        <translation>un angle hors de l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>TSkyWords</name>
    <message>
        <source>path of Mars on the sky</source>
        <extracomment>a screen reader&apos;s name of the sky view in the orbit window; no room limit</extracomment>
        <translation>chemin de Mars dans le ciel</translation>
    </message>
    <message>
        <source>The real path of Mars on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %1 real and %2 model positions%3.</source>
        <extracomment>a screen reader&apos;s description of the sky view (%1: real positions, %2: model positions, %3: &quot;; &quot; and each station&apos;s date); no room limit</extracomment>
        <translation>Le chemin réel de Mars dans le ciel, longitude en abscisse et latitude en ordonnée, à côté du chemin du modèle circulaire sur l&apos;écliptique&#xa0;; %1 positions réelles et %2 du modèle%3.</translation>
    </message>
    <message>
        <source>On the sky: real (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)</extracomment>
        <translation>Dans le ciel&#xa0;: réel (orange) et modèle circulaire (rouge)&#xa0;; est, mouvement direct, →</translation>
    </message>
    <message>
        <source>; latitude at %1× the longitude scale</source>
        <extracomment>added to the sky view&apos;s caption when latitude is drawn stretched (%1: how many times, a number)</extracomment>
        <translation>; latitude à %1× l&apos;échelle des longitudes</translation>
    </message>
    <message>
        <source>On the sky: Mars&apos;s real path (orange; the real sky covers Mars only) and %1&apos;s circular model (red); east →</source>
        <extracomment>caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>Dans le ciel&#xa0;: chemin réel de Mars (orange&#xa0;; le ciel réel ne couvre que Mars) et modèle circulaire de %1 (rouge)&#xa0;; est →</translation>
    </message>
    <message>
        <source> The real sky covers Mars only: the real path is Mars&apos;s, not %1&apos;s.</source>
        <extracomment>added to the sky view&apos;s spoken description when another planet is applied (%1: its name); no room limit</extracomment>
        <translation> Le ciel réel ne couvre que Mars&#xa0;: le chemin réel est celui de Mars, pas celui de %1.</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <extracomment>error box text when the system gives the program no timer (the box adds the full stop)</extracomment>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>thousand km</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;r1 (thousand km)&quot;</extracomment>
        <translation>milliers de km</translation>
    </message>
    <message>
        <source>radians per day</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;w1 (radians per day)&quot;</extracomment>
        <translation>radians par jour</translation>
    </message>
    <message>
        <source>days</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;t_0 (days)&quot;</extracomment>
        <translation>jours</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;n_div (steps)&quot; (the number of the slider&apos;s steps)</extracomment>
        <translation>pas</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;tetay_min (degrees)&quot;</extracomment>
        <translation>degrés</translation>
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
        <translation>Les orbites</translation>
    </message>
    <message>
        <source>The path on the sky</source>
        <extracomment>The title of the real sky&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>Le chemin dans le ciel</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <extracomment>A view&apos;s context menu (supervisor mode): print the worksheet, with a preview first.</extracomment>
        <translation>Imprimer la fiche…</translation>
    </message>
</context>
<context>
    <name>mars::TForm1</name>
    <message>
        <source>Language</source>
        <extracomment>title of the menu of languages (a right click on a page&apos;s free space, or Ctrl+Shift+L)
----------
the accessible name of the menu of languages; no room limit</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>planet preset</source>
        <extracomment>a screen reader&apos;s name of the planet list on the Supervisor page; no room limit</extracomment>
        <translation>préréglage de planète</translation>
    </message>
    <message>
        <source>Writes the series of the current parameters to a CSV file</source>
        <extracomment>a screen reader&apos;s description of &quot;Export…&quot; on the Supervisor page; no room limit</extracomment>
        <translation>Écrit la série des paramètres actuels dans un fichier CSV</translation>
    </message>
    <message>
        <source>opposition</source>
        <extracomment>a screen reader&apos;s name of the list of oppositions on the Supervisor page (Mars&apos;s and the outer planets&apos; events); no room limit</extracomment>
        <translation>opposition</translation>
    </message>
    <message>
        <source>date of the real sky, YYYY-MM-DD</source>
        <extracomment>a screen reader&apos;s name of the real sky&apos;s date field (keep YYYY-MM-DD: the format typed); no room limit</extracomment>
        <translation>date du ciel réel, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Opens the real sky beside the model, day t_0 on the date</source>
        <extracomment>a screen reader&apos;s description of &quot;Show&quot; on the Supervisor page (t_0 is the parameter&apos;s name); no room limit</extracomment>
        <translation>Ouvre le ciel réel à côté du modèle, le jour t_0 tombant à la date</translation>
    </message>
    <message>
        <source>Export the series</source>
        <extracomment>title of the file dialog of &quot;Export…&quot; on the Supervisor page</extracomment>
        <translation>Exporter la série</translation>
    </message>
    <message>
        <source>mars-series.csv</source>
        <extracomment>the file name the export proposes (keep .csv; letters, digits and - only)</extracomment>
        <translation>mars-serie.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: keep &quot;(*.csv)&quot;</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>the export&apos;s progress dialog, above its bar (about 40 characters)</extracomment>
        <translation>Exportation de la série…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>the export&apos;s progress dialog&apos;s button, about 75 px at 8 pt</extracomment>
        <translation>Annuler</translation>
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
        <translation>%1&#xa0;: %2 secondes d&apos;arc, %3 AU au plus près</translation>
    </message>
    <message>
        <source>closest of its cycle</source>
        <extracomment>The mark of the closest event of its cycle in the real sky&apos;s list (for Mars the perihelic oppositions).</extracomment>
        <translation>la plus proche de son cycle</translation>
    </message>
    <message>
        <source>%1; the closest of its cycle</source>
        <extracomment>Added to what a screen reader says of a row of the real sky&apos;s list (%1) for the closest of its cycle.</extracomment>
        <translation>%1&#xa0;; la plus proche de son cycle</translation>
    </message>
    <message>
        <source>inferior conjunction</source>
        <extracomment>a screen reader&apos;s name of the list of events on the Supervisor page when the planet is an inner one (Mercury, Venus); no room limit</extracomment>
        <translation>conjonction inférieure</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>Headers of the real sky&apos;s list of oppositions (its popup&apos;s columns): the date, the planet&apos;s apparent diameter and distance at closest approach, and a mark; short.</extracomment>
        <translation>date</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>closest</source>
        <translation>plus proche</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <extracomment>Supervisor page button (95 px wide): opens a lesson file.</extracomment>
        <translation>Ouvrir leçon…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <extracomment>Supervisor page button (95 px wide): saves the page&apos;s settings as a lesson file.</extracomment>
        <translation>Enreg. leçon…</translation>
    </message>
    <message>
        <source>Opens a lesson file and applies it (Ctrl+Shift+O)</source>
        <extracomment>What a screen reader hears of &quot;Open lesson…&quot;.</extracomment>
        <translation>Ouvre un fichier de leçon et l&apos;applique (Ctrl+Maj+O)</translation>
    </message>
    <message>
        <source>Saves this page&apos;s settings as a lesson file (Ctrl+S)</source>
        <extracomment>What a screen reader hears of &quot;Save lesson…&quot;.</extracomment>
        <translation>Enregistre les réglages de cette page dans un fichier de leçon (Ctrl+S)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The error when a lesson file cannot be opened: %1 the file&apos;s name, %2 what is wrong (with its line and field).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The main window&apos;s title with a lesson open: %1 the program&apos;s name, %2 the lesson&apos;s title.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <extracomment>The title of the file dialog that saves a lesson.</extracomment>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>Lesson files (*.mars)</source>
        <extracomment>The file dialog&apos;s filter for lesson files.</extracomment>
        <translation>Fichiers de leçon (*.mars)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>The title of the file dialog that opens a lesson.</extracomment>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>Keep the trace of the animation</source>
        <extracomment>The chart&apos;s menu (a right click on it), a check item: the bubbles of the last animation stay on the chart</extracomment>
        <translation>Garder la trace de l&apos;animation</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <extracomment>The title of the worksheet&apos;s print preview.</extracomment>
        <translation>Imprimer la fiche de travail</translation>
    </message>
</context>
<context>
    <name>mars::THelpWindow</name>
    <message>
        <source>Mars: help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Mars&#xa0;: aide</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>a screen reader&apos;s name of the help window; no room limit</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>a screen reader&apos;s name of the help&apos;s text; no room limit</extracomment>
        <translation>Texte de l&apos;aide</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitView</name>
    <message>
        <source>orbit view</source>
        <extracomment>a screen reader&apos;s name of the orbit view; no room limit</extracomment>
        <translation>vue des orbites</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitWindows</name>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>the orbit window&apos;s title</extracomment>
        <translation>Mars&#xa0;: les orbites</translation>
    </message>
</context>
<context>
    <name>mars::TSkyPathView</name>
    <message>
        <source>path of %1 on the sky</source>
        <extracomment>The sky view&apos;s accessible name, for a planet other than Mars (%1).</extracomment>
        <translation>chemin de %1 dans le ciel</translation>
    </message>
</context>
<context>
    <name>mars::Worksheet</name>
    <message>
        <source>%1 d</source>
        <extracomment>Days on the worksheet&apos;s table: %1 a number of days.</extracomment>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The worksheet&apos;s title when the lesson gives none.</extracomment>
        <translation>Mars à l&apos;opposition</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>The worksheet&apos;s date line: %1 the date it is printed on.</extracomment>
        <translation>Imprimée le %1</translation>
    </message>
    <message>
        <source>Real sky from %1</source>
        <extracomment>After the printed date: %1 the real sky&apos;s date (day t_0).</extracomment>
        <translation>Ciel réel du %1</translation>
    </message>
    <message>
        <source>Moment shown: %1</source>
        <extracomment>The worksheet&apos;s line on the moment the views show: %1 time, angle and diameter as the fields say them.</extracomment>
        <translation>Instant affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The retrograde loop</source>
        <translation>La boucle rétrograde</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>Column heads of the worksheet&apos;s table: the model&apos;s figures, and the real sky&apos;s.</extracomment>
        <translation>modèle circulaire</translation>
    </message>
    <message>
        <source>real sky</source>
        <translation>ciel réel</translation>
    </message>
    <message>
        <source>first station (days from opposition)</source>
        <extracomment>Rows of the worksheet&apos;s table.</extracomment>
        <translation>première station (jours depuis l&apos;opposition)</translation>
    </message>
    <message>
        <source>second station</source>
        <translation>seconde station</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <translation>rétrograde, jours</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>retrograde arc</source>
        <translation>arc rétrograde</translation>
    </message>
</context>
<context>
    <name>tk::Picture</name>
    <message>
        <source>this build writes no SVG</source>
        <translation>cette version n&apos;écrit pas de SVG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>The title of the Save picture dialog.</extracomment>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>A view&apos;s context menu: save the view as a PNG or SVG file.</extracomment>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>A view&apos;s context menu: put the view&apos;s picture on the clipboard.</extracomment>
        <translation>Copier l&apos;image</translation>
    </message>
</context>
<context>
    <name>tk::TChart</name>
    <message>
        <source>No points</source>
        <extracomment>a screen reader&apos;s description of a chart without points; no room limit</extracomment>
        <translation>Aucun point</translation>
    </message>
    <message>
        <source>Points at %1</source>
        <extracomment>a screen reader&apos;s description of a chart&apos;s points (%1: their values, separated by commas); no room limit</extracomment>
        <translation>Points en %1</translation>
    </message>
</context>
</TS>
