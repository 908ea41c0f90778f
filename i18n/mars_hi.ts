<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Chart</name>
    <message>
        <source> (as a map: east on the right)</source>
        <translation> (मानचित्र की तरह: पूर्व दाईं ओर)</translation>
    </message>
</context>
<context>
    <name>Chart trace</name>
    <message>
        <source>day %1</source>
        <translation>दिन %1</translation>
    </message>
    <message>
        <source>opposition, %1</source>
        <translation>वियुति, %1</translation>
    </message>
    <message>
        <source>station, %1</source>
        <translation>स्थिर बिंदु, %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how Mars is seen from Earth over the days around opposition: its direction and angular diameter, with Earth and Mars on circular, coplanar orbits.</source>
        <extracomment>--help: what the program does, below the usage line (wrapped at 79 characters by the help)</extracomment>
        <translation>दिखाता है कि वियुति के आसपास के दिनों में पृथ्वी से Mars कैसा दिखता है: उसकी दिशा और कोणीय व्यास, जब पृथ्वी और Mars एक ही तल में वृत्ताकार कक्षाओं पर हों।</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>--help: the option --help (the help wraps its lines)</extracomment>
        <translation>यह सहायता दिखाता है और समाप्त होता है।</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <extracomment>--help: the option --version</extracomment>
        <translation>प्रोग्राम का संस्करण दिखाता है और समाप्त होता है।</translation>
    </message>
    <message>
        <source>Shows the Supervisor page, which holds every parameter of the model, with its &quot;Change&quot; button.</source>
        <extracomment>--help: the option --supervisor (&quot;Change&quot; is the button&apos;s caption)</extracomment>
        <translation>पर्यवेक्षक पृष्ठ दिखाता है, जिसमें मॉडल के सभी प्राचल हैं, उसके &quot;बदलें&quot; बटन के साथ।</translation>
    </message>
    <message>
        <source>Writes the series as CSV to standard output, one row per slider position, and ends without a window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>शृंखला को CSV के रूप में मानक आउटपुट पर लिखता है, स्लाइडर की हर स्थिति के लिए एक पंक्ति, और विंडो के बिना समाप्त होता है।</translation>
    </message>
    <message>
        <source>With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor page reads it.</source>
        <extracomment>--help: the option --set (%1: the parameters&apos; names with their units; keep NAME and VALUE, the option&apos;s words)</extracomment>
        <translation>--table के साथ: प्राचल NAME (%1) को मान VALUE देता है, उसी तरह पढ़कर जैसे पर्यवेक्षक पृष्ठ पढ़ता है।</translation>
    </message>
    <message>
        <source>The real sky from a planetary theory beside the model, day t_0 falling on DATE (an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; next: the next opposition from today): in the orbit window, as columns of --table, or as figures with --summary. Longitudes are geocentric ecliptic, equinox of date, light time taken off; the opposition is when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT).</source>
        <extracomment>--help: the option --real (keep DATE, next and the option names)</extracomment>
        <translation>मॉडल के साथ एक ग्रहीय सिद्धांत से वास्तविक आकाश, जिसमें दिन t_0 तिथि DATE पर पड़ता है (Mars की एक वियुति, प्रोलेप्टिक ग्रेगोरियन कैलेंडर में, वर्ष 1000 से 3000 तक; next: आज से अगली वियुति): कक्षा विंडो में, --table के स्तंभों के रूप में, या --summary के साथ आँकड़ों के रूप में। देशांतर भूकेंद्रीय क्रांतिवृत्तीय हैं, तिथि के विषुव के अनुसार, प्रकाश-समय घटाकर; वियुति वह क्षण है जब सूर्य और Mars के आभासी देशांतरों में 180 डिग्री का अंतर होता है (UT)।</translation>
    </message>
    <message>
        <source>With --real: prints the stations, the retrograde days and arc and the diameter at opposition, real and in the circular model, and ends without a window.</source>
        <extracomment>--help: the option --summary</extracomment>
        <translation>--real के साथ: दोनों स्थिर बिंदु, वक्री गति के दिन और चाप, और वियुति पर व्यास छापता है, वास्तविक आकाश में और वृत्तीय मॉडल में, और विंडो के बिना समाप्त होता है।</translation>
    </message>
    <message>
        <source>Speaks the language CODE (%1) instead of the one the system or the window&apos;s choice gives.</source>
        <extracomment>--help: the option --lang (%1: the languages&apos; codes; keep CODE, the option&apos;s word)</extracomment>
        <translation>सिस्टम या विंडो में चुनी गई भाषा के बजाय भाषा CODE (%1) में बोलता है।</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the argument)</extracomment>
        <translation>%1: अनपेक्षित तर्क &apos;%2&apos;।</translation>
    </message>
    <message>
        <source>%1: --set goes with --table.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --set केवल --table के साथ चलता है।</translation>
    </message>
    <message>
        <source>%1: --summary goes with --real.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary केवल --real के साथ चलता है।</translation>
    </message>
    <message>
        <source>%1: --summary and --table go apart.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary और --table एक साथ नहीं चलते।</translation>
    </message>
    <message>
        <source>%1: there is no language &apos;%2&apos; (%3).</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the code given, %3: the codes there are)</extracomment>
        <translation>%1: कोई भाषा &apos;%2&apos; नहीं है (%3)।</translation>
    </message>
    <message>
        <source>%1: %2 is not near an opposition of Mars; the nearest is %3.</source>
        <extracomment>a warning on the command line (%1: the program&apos;s name, %2: the date given, %3: the nearest opposition&apos;s date)</extracomment>
        <translation>%1: %2 Mars की किसी वियुति के पास नहीं है; निकटतम %3 है।</translation>
    </message>
    <message>
        <source>%1: --set needs NAME=VALUE, not &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: what followed --set; keep NAME=VALUE)</extracomment>
        <translation>%1: --set को NAME=VALUE चाहिए, &apos;%2&apos; नहीं।</translation>
    </message>
    <message>
        <source>%1: no parameter &apos;%2&apos; to set.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the parameter&apos;s name)</extracomment>
        <translation>%1: सेट करने के लिए कोई प्राचल &apos;%2&apos; नहीं है।</translation>
    </message>
    <message>
        <source>With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) instead of Mars&apos;s, the circular model with its preset, around its opposition (inferior conjunction for Mercury and Venus).</source>
        <translation>--summary के साथ: Mars के बजाय ग्रह NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus या Neptune) के लूप, वृत्तीय मॉडल में उसके पूर्वनिर्धारित मानों के साथ, उसकी वियुति के आसपास (Mercury और Venus के लिए अवर युति)।</translation>
    </message>
    <message>
        <source>%1: --planet goes with --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --planet केवल --summary के साथ चलता है।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</source>
        <translation>&apos;%1&apos; पूर्वनिर्धारित ग्रहों (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune) में से नहीं है।</translation>
    </message>
    <message>
        <source>Inferior conjunction of %1: %2 UT
</source>
        <extracomment>--summary --planet Mercury or Venus: the first line (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>%1 की अवर युति: %2 UT
</translation>
    </message>
    <message>
        <source>Opposition of %1: %2 UT
</source>
        <extracomment>--summary --planet: the first line for an outer planet (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>%1 की वियुति: %2 UT
</translation>
    </message>
    <message>
        <source>%1: a lesson file opens in the window, not with --table or --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: पाठ फ़ाइल विंडो में खुलती है, --table या --summary के साथ नहीं।</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>write error</source>
        <extracomment>why standard output could not be written, when the system says nothing more</extracomment>
        <translation>लिखने में त्रुटि</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why standard output could not be written (%1: the system&apos;s own words)</extracomment>
        <translation>डिस्क भर गई है (%1)</translation>
    </message>
    <message>
        <source>[... %1 characters ...]</source>
        <extracomment>stands for the middle of a very long value an error repeats (%1: its length in characters)</extracomment>
        <translation>[... %1 अक्षर ...]</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: why)</extracomment>
        <translation>%1: मानक आउटपुट पर नहीं लिख सकता: %2।</translation>
    </message>
</context>
<context>
    <name>Constellation</name>
    <message>
        <source>Andromeda</source>
        <translation>एंड्रोमेडा</translation>
    </message>
    <message>
        <source>Antlia</source>
        <translation>एंटलिया</translation>
    </message>
    <message>
        <source>Apus</source>
        <translation>एपस</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>गरुड़</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>आरा</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Auriga</source>
        <translation>सारथी</translation>
    </message>
    <message>
        <source>Boötes</source>
        <translation>भूतेश</translation>
    </message>
    <message>
        <source>Caelum</source>
        <translation>सीलम</translation>
    </message>
    <message>
        <source>Camelopardalis</source>
        <translation>कैमेलोपार्डलिस</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Canes Venatici</source>
        <translation>केनीज़ वेनाटिसी</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>बृहल्लुब्धक</translation>
    </message>
    <message>
        <source>Canis Minor</source>
        <translation>लघुलुब्धक</translation>
    </message>
    <message>
        <source>Capricornus</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>कराइना</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>कैसिओपिया</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>सेंटॉरस</translation>
    </message>
    <message>
        <source>Cepheus</source>
        <translation>सीफ़ियस</translation>
    </message>
    <message>
        <source>Cetus</source>
        <translation>सीटस</translation>
    </message>
    <message>
        <source>Chamaeleon</source>
        <translation>कैमिलियन</translation>
    </message>
    <message>
        <source>Circinus</source>
        <translation>सर्सिनस</translation>
    </message>
    <message>
        <source>Columba</source>
        <translation>कोलंबा</translation>
    </message>
    <message>
        <source>Coma Berenices</source>
        <translation>कोमा बेरेनिसेस</translation>
    </message>
    <message>
        <source>Corona Austrina</source>
        <translation>दक्षिण किरीट</translation>
    </message>
    <message>
        <source>Corona Borealis</source>
        <translation>उत्तर किरीट</translation>
    </message>
    <message>
        <source>Corvus</source>
        <translation>हस्त</translation>
    </message>
    <message>
        <source>Crater</source>
        <translation>क्रेटर</translation>
    </message>
    <message>
        <source>Crux</source>
        <translation>त्रिशंकु</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>हंस</translation>
    </message>
    <message>
        <source>Delphinus</source>
        <translation>डेल्फ़ाइनस</translation>
    </message>
    <message>
        <source>Dorado</source>
        <translation>डोरैडो</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>ड्रेको</translation>
    </message>
    <message>
        <source>Equuleus</source>
        <translation>इक्वुलियस</translation>
    </message>
    <message>
        <source>Eridanus</source>
        <translation>एरिडेनस</translation>
    </message>
    <message>
        <source>Fornax</source>
        <translation>फ़ोर्नैक्स</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>ग्रस</translation>
    </message>
    <message>
        <source>Hercules</source>
        <translation>हरक्यूलिस</translation>
    </message>
    <message>
        <source>Horologium</source>
        <translation>होरोलोजियम</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>हाइड्रा</translation>
    </message>
    <message>
        <source>Hydrus</source>
        <translation>हाइड्रस</translation>
    </message>
    <message>
        <source>Indus</source>
        <translation>इंडस</translation>
    </message>
    <message>
        <source>Lacerta</source>
        <translation>लैसर्टा</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>Leo Minor</source>
        <translation>लघु सिंह</translation>
    </message>
    <message>
        <source>Lepus</source>
        <translation>शशक</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <source>Lupus</source>
        <translation>वृक</translation>
    </message>
    <message>
        <source>Lynx</source>
        <translation>लिंक्स</translation>
    </message>
    <message>
        <source>Lyra</source>
        <translation>वीणा</translation>
    </message>
    <message>
        <source>Mensa</source>
        <translation>मेन्सा</translation>
    </message>
    <message>
        <source>Microscopium</source>
        <translation>माइक्रोस्कोपियम</translation>
    </message>
    <message>
        <source>Monoceros</source>
        <translation>मोनोसेरोस</translation>
    </message>
    <message>
        <source>Musca</source>
        <translation>मुस्का</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>नॉर्मा</translation>
    </message>
    <message>
        <source>Octans</source>
        <translation>ऑक्टैंस</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <translation>सर्पधर</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>मृग</translation>
    </message>
    <message>
        <source>Pavo</source>
        <translation>मयूर</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>पेगासस</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>पर्सियस</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>फ़ीनिक्स</translation>
    </message>
    <message>
        <source>Pictor</source>
        <translation>पिक्टर</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Piscis Austrinus</source>
        <translation>दक्षिण मीन</translation>
    </message>
    <message>
        <source>Puppis</source>
        <translation>पपिस</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>पिक्सिस</translation>
    </message>
    <message>
        <source>Reticulum</source>
        <translation>रेटिकुलम</translation>
    </message>
    <message>
        <source>Sagitta</source>
        <translation>शर</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Scorpius</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Sculptor</source>
        <translation>स्कल्प्टर</translation>
    </message>
    <message>
        <source>Scutum</source>
        <translation>स्कूटम</translation>
    </message>
    <message>
        <source>Serpens</source>
        <translation>सर्प</translation>
    </message>
    <message>
        <source>Sextans</source>
        <translation>सेक्सटैंस</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Telescopium</source>
        <translation>टेलिस्कोपियम</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>त्रिकोण</translation>
    </message>
    <message>
        <source>Triangulum Australe</source>
        <translation>दक्षिण त्रिकोण</translation>
    </message>
    <message>
        <source>Tucana</source>
        <translation>ट्यूकाना</translation>
    </message>
    <message>
        <source>Ursa Major</source>
        <translation>सप्तर्षि</translation>
    </message>
    <message>
        <source>Ursa Minor</source>
        <translation>लघु सप्तर्षि</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>वेला</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Volans</source>
        <translation>वोलान्स</translation>
    </message>
    <message>
        <source>Vulpecula</source>
        <translation>वल्पेकुला</translation>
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
        <translation>Mars की वक्री गति</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition, and why it turns back</source>
        <extracomment>the menu of applications&apos; tool tip for the program (the desktop entry&apos;s Comment); one line</extracomment>
        <translation>देखें कि वियुति के आसपास Mars आकाश में कैसे चलता है और वह पीछे क्यों मुड़ता है</translation>
    </message>
    <message>
        <source>Mars;opposition;retrograde;orbit;planet;astronomy;</source>
        <extracomment>words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons, the last one too; the English words may stay beside yours)</extracomment>
        <translation>Mars;मंगल;वियुति;वक्री;वक्री गति;कक्षा;ग्रह;खगोल विज्ञान;</translation>
    </message>
    <message>
        <source>Supervisor Mode</source>
        <extracomment>the desktop entry&apos;s action that opens the program in supervisor mode, in the menu of applications</extracomment>
        <translation>पर्यवेक्षक मोड</translation>
    </message>
    <message>
        <source>Next Opposition in the Real Sky</source>
        <extracomment>the desktop entry&apos;s action that opens the real sky at the next opposition, in the menu of applications</extracomment>
        <translation>वास्तविक आकाश में अगली वियुति</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition</source>
        <extracomment>the software centre&apos;s one-line summary of the program (AppStream summary); no full stop</extracomment>
        <translation>देखें कि वियुति के आसपास Mars आकाश में कैसे चलता है</translation>
    </message>
    <message>
        <source>Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move on circular, coplanar orbits round the Sun; for every moment the program computes the direction in which Mars is seen and its angular diameter, exactly to the last digit shown.</source>
        <extracomment>the software centre&apos;s description of the program, first paragraph (AppStream description)</extracomment>
        <translation>Mars दिखाता है कि वियुति के आसपास के दिनों में पृथ्वी से Mars कैसा दिखाई देता है। पृथ्वी और Mars सूर्य के चारों ओर एक ही तल में स्थित वृत्तीय कक्षाओं में घूमते हैं; हर क्षण के लिए प्रोग्राम गणना करता है कि Mars किस दिशा में दिखाई देता है और उसका कोणीय व्यास कितना है, दिखाए गए अंतिम अंक तक सटीक।</translation>
    </message>
    <message>
        <source>A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards through opposition, and forwards again. Teachers can open every parameter of the model with the --supervisor option.</source>
        <extracomment>the software centre&apos;s description of the program, second paragraph (AppStream description); keep the option --supervisor as it is</extracomment>
        <translation>स्लाइडर से क्षण चुना जाता है और एक चार्ट Mars को डिग्री के पैमाने पर एक लाल बुलबुले के रूप में दिखाता है। &quot;चलाएँ&quot; स्लाइडर को चलाता है, ताकि बुलबुला वक्री लूप बनाए: आगे, वियुति के आसपास पीछे, और फिर आगे। शिक्षक --supervisor विकल्प से मॉडल का हर पैरामीटर खोल सकते हैं।</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Axis Minimum Value must be &lt;= Maximum</source>
        <extracomment>error box text when an axis&apos; minimum is set above its maximum (the box adds the full stop)</extracomment>
        <translation>अक्ष का न्यूनतम मान अधिकतम से &lt;= होना चाहिए</translation>
    </message>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <extracomment>error box text when an axis&apos; maximum is set below its minimum (the box adds the full stop)</extracomment>
        <translation>अक्ष का अधिकतम मान न्यूनतम से &gt;= होना चाहिए</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>अमान्य फ़्लोटिंग पॉइंट संक्रिया</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>फ़्लोटिंग पॉइंट में शून्य से भाग</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>फ़्लोटिंग पॉइंट अतिप्रवाह</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <extracomment>error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds the full stop</extracomment>
        <translation>&apos;&apos;%1&apos;&apos; एक मान्य पूर्णांक मान नहीं है</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full stop</extracomment>
        <translation>&apos;%1&apos; एक मान्य दशमलव संख्या नहीं है</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD, or next).</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the text given); &quot;next&quot; and YYYY-MM-DD are what the user types, keep them</extracomment>
        <translation>&apos;%1&apos; कोई तिथि नहीं है (YYYY-MM-DD, या next)।</translation>
    </message>
    <message>
        <source>%1 is outside the years %2 to %3 the planetary theory covers.</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the date given, %2 and %3: the first and last year)</extracomment>
        <translation>%1 उन वर्षों %2 से %3 के बाहर है जिन्हें ग्रहीय सिद्धांत समेटता है।</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Chart</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>पर्यवेक्षक</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>button on the Chart page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>time=</source>
        <extracomment>label on the Chart page, 28 px at 8 pt (up to the field after it)</extracomment>
        <translation>समय=</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>label on the Chart page, 19 px at 8 pt (up to the field after it)
----------
label on the Supervisor page, 19 px at 8 pt (up to the field after it)</extracomment>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Angle=</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>कोण=</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>डिग्री</translation>
    </message>
    <message>
        <source>Angular diameter of Mars=</source>
        <extracomment>label on the Chart page, 129 px at 8 pt (up to the field after it)</extracomment>
        <translation>Mars का कोणीय व्यास=</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Planet Data</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>ग्रह आँकड़े</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Radius of the Earth&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 125 px at 8 pt (up to the field after it)</extracomment>
        <translation>पृथ्वी की कक्षा की त्रिज्या</translation>
    </message>
    <message>
        <source>thousand kilometers</source>
        <extracomment>label on the Supervisor page, 96 px at 8 pt (up to the field after it)</extracomment>
        <translation>हज़ार किलोमीटर</translation>
    </message>
    <message>
        <source>Radius of the Mars&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 122 px at 8 pt (up to the field after it)</extracomment>
        <translation>Mars की कक्षा की त्रिज्या</translation>
    </message>
    <message>
        <source>w1=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w1=</translation>
    </message>
    <message>
        <source>per day</source>
        <extracomment>label on the Supervisor page, 37 px at 8 pt (up to the field after it)</extracomment>
        <translation>प्रति दिन</translation>
    </message>
    <message>
        <source>w2=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w2=</translation>
    </message>
    <message>
        <source>Diameter of Mars </source>
        <extracomment>label on the Supervisor page, 85 px at 8 pt (up to the field after it)</extracomment>
        <translation>Mars का व्यास </translation>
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
        <translation>समय विभाजनों की संख्या=</translation>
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
        <translation>एनिमेशन विलंब=</translation>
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
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Real sky</source>
        <extracomment>label on the Supervisor page, 44 px at 8 pt (up to the field after it)</extracomment>
        <translation>आकाश</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>निर्यात…</translation>
    </message>
    <message>
        <source>moment</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>क्षण</translation>
    </message>
    <message>
        <source>Picks the moment shown, from the start of the time span to its end</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>दिखाया गया क्षण चुनता है, समय-अवधि के आरंभ से अंत तक</translation>
    </message>
    <message>
        <source>time, days</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>समय, दिन</translation>
    </message>
    <message>
        <source>The moment shown, in days</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>दिखाया गया क्षण, दिनों में</translation>
    </message>
    <message>
        <source>angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>कोण, डिग्री</translation>
    </message>
    <message>
        <source>The direction of Mars seen from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>पृथ्वी से दिखने वाली Mars की दिशा, डिग्री में</translation>
    </message>
    <message>
        <source>angular diameter of Mars, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Mars का कोणीय व्यास, डिग्री</translation>
    </message>
    <message>
        <source>How large Mars looks from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>पृथ्वी से Mars कितना बड़ा दिखता है, डिग्री में</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of Mars</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>स्लाइडर को आरंभ से अंत तक चलाता है, ताकि बुलबुला Mars की आभासी गति बनाए</translation>
    </message>
    <message>
        <source>Applies the parameters of this page</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>इस पृष्ठ के प्राचल लागू करता है</translation>
    </message>
    <message>
        <source>radius of the Earth&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>पृथ्वी की कक्षा की त्रिज्या, हज़ार किलोमीटर</translation>
    </message>
    <message>
        <source>radius of the Mars&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Mars की कक्षा की त्रिज्या, हज़ार किलोमीटर</translation>
    </message>
    <message>
        <source>w1, Earth&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w1, पृथ्वी की कोणीय चाल, रेडियन प्रति दिन</translation>
    </message>
    <message>
        <source>w2, Mars&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w2, Mars की कोणीय चाल, रेडियन प्रति दिन</translation>
    </message>
    <message>
        <source>Derived from w1 and the two radii</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>w1 और दोनों त्रिज्याओं से निकाला गया</translation>
    </message>
    <message>
        <source>diameter of Mars, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Mars का व्यास, हज़ार किलोमीटर</translation>
    </message>
    <message>
        <source>t_min, day at the start of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_min, स्लाइडर के आरंभ का दिन</translation>
    </message>
    <message>
        <source>t_Max, day at the end of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_Max, स्लाइडर के अंत का दिन</translation>
    </message>
    <message>
        <source>t_0, day of opposition</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_0, वियुति का दिन</translation>
    </message>
    <message>
        <source>tetay_min, lower end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_min, ऊर्ध्वाधर अक्ष का निचला सिरा, डिग्री</translation>
    </message>
    <message>
        <source>tetay_Max, upper end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_Max, ऊर्ध्वाधर अक्ष का ऊपरी सिरा, डिग्री</translation>
    </message>
    <message>
        <source>number of time divisions</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>समय विभाजनों की संख्या</translation>
    </message>
    <message>
        <source>animate delay, milliseconds</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>एनिमेशन विलंब, मिलीसेकंड</translation>
    </message>
    <message>
        <source>tetax_min, left end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_min, क्षैतिज अक्ष का बायाँ सिरा, डिग्री</translation>
    </message>
    <message>
        <source>tetax_Max, right end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_Max, क्षैतिज अक्ष का दायाँ सिरा, डिग्री</translation>
    </message>
    <message>
        <source>tetax_0, offset added to the angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_0, कोण में जोड़ा गया अंतर, डिग्री</translation>
    </message>
    <message>
        <source>Angular diameter of %1=</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 का कोणीय व्यास=</translation>
    </message>
    <message>
        <source>Radius of %1&apos;s orbit</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 की कक्षा की त्रिज्या</translation>
    </message>
    <message>
        <source>Diameter of %1 </source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 का व्यास </translation>
    </message>
    <message>
        <source>%1 position Degree</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 की स्थिति डिग्री में</translation>
    </message>
    <message>
        <source>angular diameter of %1, degrees</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 का कोणीय व्यास, डिग्री</translation>
    </message>
    <message>
        <source>radius of %1&apos;s orbit, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 की कक्षा की त्रिज्या, हज़ार किलोमीटर</translation>
    </message>
    <message>
        <source>diameter of %1, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 का व्यास, हज़ार किलोमीटर</translation>
    </message>
    <message>
        <source>w2, %1&apos;s angular speed, radians per day</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>w2, %1 की कोणीय चाल, रेडियन प्रति दिन</translation>
    </message>
    <message>
        <source>The direction of %1 seen from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>पृथ्वी से दिखने वाली %1 की दिशा, डिग्री में</translation>
    </message>
    <message>
        <source>How large %1 looks from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>पृथ्वी से %1 कितना बड़ा दिखता है, डिग्री में</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of %1</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>स्लाइडर को आरंभ से अंत तक चलाता है, ताकि बुलबुला %1 की आभासी गति बनाए</translation>
    </message>
    <message>
        <source>Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth through %1 to the stars; orbits to scale, sizes and the stars&apos; distance not.
Click or Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.
F1: help, why %1 turns back.</source>
        <extracomment>tool tip of the orbit view on the Chart page (%1: the planet&apos;s name; lines break where the text breaks, about 60 characters a line)</extracomment>
        <translation>लूप क्यों बनता है: सूर्य के ऊपर से देखी गई कक्षाएँ, और पृथ्वी से %1 होकर तारों तक दृष्टि-रेखा; कक्षाएँ पैमाने पर हैं, आकार और तारों की दूरी नहीं।
क्लिक या Ctrl+T: पृथ्वी से देखें। डबल-क्लिक या Ctrl+O: अलग विंडो में, संकेत-सूची के साथ।
F1: सहायता, %1 पीछे क्यों मुड़ता है।</translation>
    </message>
    <message>
        <source>%1 is not shown yet</source>
        <extracomment>a screen reader&apos;s description of the chart before a position is shown (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 अभी दिखाया नहीं गया है</translation>
    </message>
    <message>
        <source>%2 at an angle of %1 degrees</source>
        <extracomment>a screen reader&apos;s description of the chart&apos;s bubble (%1: the angle as its field shows it, %2: the planet&apos;s name); no room limit</extracomment>
        <translation>%2 %1 डिग्री के कोण पर</translation>
    </message>
    <message>
        <source>%1 off the scale</source>
        <extracomment>a screen reader&apos;s description of the chart when the bubble is off its scale (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 पैमाने से बाहर</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mars at opposition: what you see</source>
        <extracomment>the help window&apos;s document title (the window&apos;s own title is &quot;Mars: help&quot;)</extracomment>
        <translation>वियुति पर Mars: आप क्या देखते हैं</translation>
    </message>
    <message>
        <source>What you see</source>
        <extracomment>the help&apos;s main heading</extracomment>
        <translation>आप क्या देखते हैं</translation>
    </message>
    <message>
        <source>Earth and Mars go round the Sun on circles, in the same plane and the same
direction. Earth, on the inner circle, goes round faster. The program shows
in which direction Mars is seen from Earth, day by day, over the weeks around
&lt;b&gt;opposition&lt;/b&gt;: the day Earth passes between the Sun and Mars.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>पृथ्वी और Mars सूर्य के चारों ओर वृत्तों पर घूमते हैं, एक ही तल में और एक ही
दिशा में। भीतरी वृत्त पर चलने वाली पृथ्वी अधिक तेज़ घूमती है। प्रोग्राम दिखाता है
कि पृथ्वी से Mars किस दिशा में दिखता है, दिन-प्रतिदिन, &lt;b&gt;वियुति&lt;/b&gt; के आसपास के
सप्ताहों में: वह दिन जब पृथ्वी सूर्य और Mars के बीच से गुज़रती है।</translation>
    </message>
    <message>
        <source>Why Mars turns back: the loop</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Mars पीछे क्यों मुड़ता है: लूप</translation>
    </message>
    <message>
        <source>The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of sight from Earth through Mars, and the orange trail of Mars among the stars turning back.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>उत्तर से देखी गई कक्षाएँ, बीच में सूर्य: भीतरी कक्षा पर पृथ्वी, बाहरी पर Mars, पृथ्वी से Mars होकर जाती दृष्टि-रेखा, और तारों के बीच पीछे मुड़ता Mars का नारंगी निशान।</translation>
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
        <translation>अधिकतर समय Mars तारों के बीच &lt;b&gt;पूर्व&lt;/b&gt; की ओर चलता है (चार्ट पर दाईं ओर
और चित्र में नीचे): वह सूर्य की परिक्रमा करता है, और पृथ्वी से दृष्टि-रेखा
उसके पीछे चलती है। वियुति के आसपास भीतरी पथ पर चलती पृथ्वी Mars से &lt;b&gt;आगे निकल&lt;/b&gt;
जाती है, जैसे भीतरी लेन में तेज़ धावक धीमे धावक से आगे निकल जाता है। आगे निकलती
पृथ्वी से देखने पर Mars पीछे छूटता दिखता है: उसकी दृष्टि-रेखा लगभग दस सप्ताह तक
तारों की पृष्ठभूमि में &lt;b&gt;पश्चिम&lt;/b&gt; की ओर घूमती है। यही &lt;b&gt;वक्री गति&lt;/b&gt; है। इससे पहले
और बाद के वे दो दिन जब Mars ठहरा हुआ दिखता है, &lt;b&gt;स्थिर बिंदु&lt;/b&gt; हैं। Mars में
स्वयं कुछ नहीं बदलता: लूप चलती हुई पृथ्वी से दिखने वाला दृश्य है।</translation>
    </message>
    <message>
        <source>The stars are so far away that the line of sight and the same direction
taken from the Sun (dashed in the drawing) point at the same star: the red
mark on the ring of stars is Mars&apos;s place among them, and the orange trail
is its path since the last &quot;Animate&quot;.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>तारे इतने दूर हैं कि दृष्टि-रेखा और सूर्य से ली गई वही दिशा (चित्र में
टूटी रेखा) एक ही तारे की ओर इंगित करती हैं: तारों के वलय पर लाल चिह्न
उनके बीच Mars का स्थान है, और नारंगी निशान पिछले &quot;चलाएँ&quot; के बाद से उसका पथ है।</translation>
    </message>
    <message>
        <source>The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>वही क्षण, केंद्र में स्थिर रखी पृथ्वी से देखा गया: सूर्य और Mars उसके चारों ओर घूमते हैं, और Mars अपना लूप बनाता है।</translation>
    </message>
    <message>
        <source>Seen with Earth kept still at the centre, Mars traces a loop: this is the
same motion, drawn from the north with Earth held still. From Earth one sees
only the &lt;b&gt;direction&lt;/b&gt; of Mars, the red mark on the ring of stars; the loop&apos;s
in and out is Mars&apos;s &lt;b&gt;distance&lt;/b&gt; from Earth, which the sky does not show.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>पृथ्वी को केंद्र में स्थिर रखकर देखें तो Mars एक लूप बनाता है: यह वही
गति है, उत्तर से पृथ्वी को स्थिर रखकर खींची गई। पृथ्वी से केवल Mars की
&lt;b&gt;दिशा&lt;/b&gt; दिखती है, तारों के वलय पर लाल चिह्न; लूप का अंदर-बाहर होना पृथ्वी से
Mars की &lt;b&gt;दूरी&lt;/b&gt; है, जिसे आकाश नहीं दिखाता।</translation>
    </message>
    <message>
        <source>The numbers</source>
        <extracomment>a heading of the help</extracomment>
        <translation>संख्याएँ</translation>
    </message>
    <message>
        <source>&lt;b&gt;time=&lt;/b&gt;: the moment shown, in &lt;b&gt;days&lt;/b&gt; from the start of the
span; opposition is in the middle.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;समय=&lt;/b&gt;: दिखाया गया क्षण, अवधि के आरंभ से &lt;b&gt;दिनों&lt;/b&gt; में;
वियुति बीच में है।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angle=&lt;/b&gt;: the direction in which Mars is seen from Earth, in
&lt;b&gt;degrees&lt;/b&gt;, measured along the orbits&apos; plane from its direction at
opposition; it grows eastwards (to the right). Three decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;कोण=&lt;/b&gt;: वह दिशा जिसमें पृथ्वी से Mars दिखता है, &lt;b&gt;डिग्री&lt;/b&gt; में,
कक्षाओं के तल में वियुति के समय की उसकी दिशा से मापी गई; यह पूर्व की ओर
(दाईं ओर) बढ़ता है। दशमलव के बाद तीन अंक।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angular diameter of Mars=&lt;/b&gt;: how large Mars looks, in
&lt;b&gt;degrees&lt;/b&gt; (0.00496 degrees is about 18 seconds of arc); it is largest at
opposition, when Mars is nearest. Five decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Mars का कोणीय व्यास=&lt;/b&gt;: Mars कितना बड़ा दिखता है, &lt;b&gt;डिग्री&lt;/b&gt; में
(0.00496 डिग्री लगभग 18 चाप-सेकंड है); यह वियुति पर सबसे बड़ा होता है,
जब Mars सबसे निकट होता है। दशमलव के बाद पाँच अंक।</translation>
    </message>
    <message>
        <source>On the chart the red bubble marks the &lt;b&gt;angle&lt;/b&gt;; its size stays the
same: how large Mars looks is the number in the third field.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>चार्ट पर लाल बुलबुला &lt;b&gt;कोण&lt;/b&gt; दिखाता है; उसका आकार वही
रहता है: Mars कितना बड़ा दिखता है, यह तीसरे खाने की संख्या है।</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <extracomment>a heading of the help</extracomment>
        <translation>मॉडल क्या छोड़ देता है</translation>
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
        <translation>कक्षाएँ एक ही तल में वृत्तों के रूप में खींची गई हैं, हर ग्रह स्थिर चाल से।
वास्तविक कक्षाएँ दीर्घवृत्त हैं, एक-दूसरे से थोड़ी झुकी हुई: वास्तविक Mars
उत्तर और दक्षिण भी चलता है, इसलिए आकाश में उसका पथ रेखा नहीं, बल्कि लूप या
टेढ़ी-मेढ़ी रेखा होता है, और वास्तविक वियुतियाँ आकार और तिथि में एक से दूसरी तक
अलग होती हैं (हर 15 या 17 वर्ष में Mars बहुत अधिक निकट आता है)। चित्र में
कक्षाएँ पैमाने पर हैं; सूर्य और ग्रहों के आकार और तारों की दूरी नहीं।</translation>
    </message>
    <message>
        <source>Using the program</source>
        <extracomment>a heading of the help</extracomment>
        <translation>प्रोग्राम का उपयोग</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider&lt;/b&gt; picks the day: drag it, or use the arrow keys (one
step), Page Up and Page Down, Home and End.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;स्लाइडर&lt;/b&gt; दिन चुनता है: उसे खींचें, या तीर कुंजियों (एक
कदम), Page Up और Page Down, Home और End का उपयोग करें।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animate&lt;/b&gt; (or Enter) runs the slider from start to end.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;चलाएँ&lt;/b&gt; (या Enter) स्लाइडर को आरंभ से अंत तक चलाता है।</translation>
    </message>
    <message>
        <source>&lt;b&gt;The chart&lt;/b&gt;: drag a rectangle to the right with the left mouse
button to zoom in, to the left to go back; drag with the right button to
move the view.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;चार्ट&lt;/b&gt;: ज़ूम करने के लिए बाएँ माउस बटन से दाईं ओर एक आयत
खींचें, वापस जाने के लिए बाईं ओर; दृश्य खिसकाने के लिए दाएँ बटन
से खींचें।</translation>
    </message>
    <message>
        <source>&lt;b&gt;The orbit view&lt;/b&gt; beside the chart: click it or press Ctrl+T to see
it from Earth; double-click it or press Ctrl+O for a large window of its own
with a legend.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>चार्ट के पास &lt;b&gt;कक्षा दृश्य&lt;/b&gt;: उसे पृथ्वी से देखने के लिए क्लिक करें या Ctrl+T
दबाएँ; संकेत-सूची वाली उसकी अपनी बड़ी विंडो के लिए डबल-क्लिक करें या
Ctrl+O दबाएँ।</translation>
    </message>
    <message>
        <source>&lt;b&gt;This help&lt;/b&gt;: F1. Ctrl+Plus and Ctrl+Minus make the text larger and
smaller; Escape closes it.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;यह सहायता&lt;/b&gt;: F1। Ctrl+Plus और Ctrl+Minus पाठ को बड़ा और
छोटा करते हैं; Escape इसे बंद करता है।</translation>
    </message>
    <message>
        <source>Three lessons come with the program; a link opens one in the main window,
as a teacher&apos;s lesson file would:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars at opposition&lt;/a&gt; (the program&apos;s own
start), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;two real oppositions, 2027 and
2035&lt;/a&gt; (Mars far from the Sun and near it, beside the model), and
&lt;a href=&quot;lesson:inner-planet&quot;&gt;an inner planet, Venus&lt;/a&gt;.</source>
        <extracomment>a paragraph of the help with links to the lessons that come with the program (HTML: keep each &lt;a href&gt; and its lesson: address as they are; translate the links&apos; words); the window wraps the lines</extracomment>
        <translation>प्रोग्राम के साथ तीन पाठ आते हैं; लिंक किसी एक को मुख्य विंडो में खोलता है,
जैसे शिक्षक की पाठ फ़ाइल खोलती:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;वियुति पर Mars&lt;/a&gt; (प्रोग्राम का अपना
आरंभ), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;दो वास्तविक वियुतियाँ, 2027 और
2035&lt;/a&gt; (सूर्य से दूर और उसके निकट Mars, मॉडल के साथ), और
&lt;a href=&quot;lesson:inner-planet&quot;&gt;एक आंतरिक ग्रह, Venus&lt;/a&gt;।</translation>
    </message>
</context>
<context>
    <name>HelpActivities</name>
    <message>
        <source>Activities</source>
        <extracomment>the activities&apos; heading</extracomment>
        <translation>गतिविधियाँ</translation>
    </message>
    <message>
        <source>Three short tasks for a lesson. The numbers below are the program&apos;s own,
worked out from the parameters applied, so they stay right when the
parameters change. Each task&apos;s link opens its lesson.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>कक्षा के पाठ के लिए तीन छोटे कार्य। नीचे की संख्याएँ प्रोग्राम की अपनी हैं,
लागू प्राचलों से निकाली गई, इसलिए प्राचल बदलने पर भी
सही रहती हैं। हर कार्य का लिंक उसका पाठ खोलता है।</translation>
    </message>
    <message>
        <source>1. Step to the first station: what is Earth doing now?</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>1. पहले स्थिर बिंदु तक चलें: अब पृथ्वी क्या कर रही है?</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; move the slider until &lt;b&gt;time=&lt;/b&gt; shows about %1
(position %2 of the slider; the arrow keys move it one step). On the chart
the bubble stops there and turns back to the left. Now look at the orbit
view.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;क्या करें:&lt;/b&gt; स्लाइडर को तब तक खिसकाएँ जब तक &lt;b&gt;समय=&lt;/b&gt; लगभग %1 न दिखाए
(स्लाइडर की स्थिति %2; तीर कुंजियाँ उसे एक कदम खिसकाती हैं)। चार्ट पर
बुलबुला वहाँ रुकता है और बाईं ओर पीछे मुड़ता है। अब कक्षा
दृश्य देखें।</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; Earth is %3 days before opposition, catching up
with Mars on the inside track. The line of sight from Earth to Mars stops
turning east: Earth&apos;s own motion now turns it west as fast as Mars&apos;s motion
turns it east. Mars goes back for %4 days, to the second station at
time= %5, with opposition in the middle, at time= %6.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;क्या देखें:&lt;/b&gt; पृथ्वी वियुति से %3 दिन पहले है, भीतरी पथ पर Mars के
निकट पहुँच रही है। पृथ्वी से Mars तक की दृष्टि-रेखा पूर्व की ओर घूमना
बंद कर देती है: पृथ्वी की अपनी गति अब उसे पश्चिम की ओर उतनी ही तेज़ी से घुमाती है
जितनी तेज़ी से Mars की गति उसे पूर्व की ओर घुमाती है। Mars %4 दिन पीछे चलता है,
समय= %5 पर दूसरे स्थिर बिंदु तक, और बीच में, समय= %6 पर, वियुति है।</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Open the lesson: the default opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:default-opposition&quot;&gt;पाठ खोलें: सामान्य वियुति&lt;/a&gt;</translation>
    </message>
    <message>
        <source>2. Compare the retrograde arc of the model with the real sky of 2027 and 2035</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>2. मॉडल के वक्री चाप की तुलना 2027 और 2035 के वास्तविक आकाश से करें</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, pick the opposition of 2027 in
the &quot;Real sky&quot; list and press &quot;Show&quot;: the orbit window shows the real path
of Mars on the sky below the model&apos;s. Then do the same for the opposition of
2035.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;क्या करें:&lt;/b&gt; पर्यवेक्षक मोड में, &quot;आकाश&quot; सूची में 2027 की वियुति चुनें
और &quot;दिखाएँ&quot; दबाएँ: कक्षा विंडो मॉडल के पथ के नीचे आकाश में Mars का
वास्तविक पथ दिखाती है। फिर यही 2035 की वियुति के लिए
करें।</translation>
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
        <translation>&lt;b&gt;क्या देखें:&lt;/b&gt; मॉडल का Mars %8 दिनों में %7 डिग्री पीछे चलता है।
वास्तविक Mars %11 की अपनी वियुति के आसपास %10 दिनों में %9 डिग्री पीछे चलता है,
जब वह सूर्य से दूर (अपसौर के निकट) होता है, और %14 के आसपास %13 दिनों में %12 डिग्री,
जब वह सूर्य और पृथ्वी के निकट (उपसौर के निकट) होता है और बड़ा दिखता है:
%15 बनाम %16 चाप-सेकंड। मॉडल के वृत्त हर वियुति पर वही लूप देते हैं।
वास्तविक कक्षाएँ दीर्घवृत्त हैं: सूर्य के निकट Mars अधिक तेज़ चलता है,
इसलिए पृथ्वी उसे कम समय में पीछे छोड़ देती है और लूप छोटा होता है।</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Open the lesson: an aphelic (2027) and a perihelic (2035) opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;पाठ खोलें: अपसौर के निकट (2027) और उपसौर के निकट (2035) वियुति&lt;/a&gt;</translation>
    </message>
    <message>
        <source>3. Find the synodic period from two loops</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>3. दो लूपों से संयुति काल ज्ञात करें</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, set t_Max to %17 and n_div to
the same number (one day a step), press &quot;Change&quot;, then &quot;Animate&quot;. The slider
now passes two loops. For each loop read &lt;b&gt;time=&lt;/b&gt; at its middle, where
the bubble goes back fastest: that is the opposition. The difference of the
two times is the &lt;b&gt;synodic period&lt;/b&gt;, the time from one opposition to the
next.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;क्या करें:&lt;/b&gt; पर्यवेक्षक मोड में, t_Max को %17 और n_div को
वही संख्या (एक कदम में एक दिन) पर रखें, &quot;बदलें&quot; दबाएँ, फिर &quot;चलाएँ&quot;। स्लाइडर
अब दो लूपों से गुज़रता है। हर लूप के बीच में &lt;b&gt;समय=&lt;/b&gt; पढ़ें, जहाँ
बुलबुला सबसे तेज़ पीछे चलता है: वही वियुति है। दोनों समयों का
अंतर &lt;b&gt;संयुति काल&lt;/b&gt; है, एक वियुति से अगली वियुति तक का
समय।</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the oppositions fall at time= %6 and about
time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:
each day it gains w1 - w2 radians (its angular speed less Mars&apos;s), and
2 pi / (w1 - w2) = %19 days.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;क्या देखें:&lt;/b&gt; वियुतियाँ समय= %6 पर और लगभग
समय= %18 पर पड़ती हैं: %19 दिनों के अंतर पर। इस समय में पृथ्वी Mars से एक पूरा चक्कर आगे निकल जाती है:
हर दिन वह w1 - w2 रेडियन आगे बढ़ती है (उसकी कोणीय चाल में से Mars की घटाकर), और
2 pi / (w1 - w2) = %19 दिन।</translation>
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
        <translation>दिन %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angle as its field shows it); no room limit</extracomment>
        <translation>कोण %1 डिग्री</translation>
    </message>
    <message>
        <source>angular diameter %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit</extracomment>
        <translation>कोणीय व्यास %1 डिग्री</translation>
    </message>
    <message>
        <source>Animation ended: %1.</source>
        <extracomment>announced when an animation ends (%1: the moment it ended on, &quot;day 200, angle ...&quot;); no room limit</extracomment>
        <translation>एनिमेशन समाप्त: %1।</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>announced after the slider moved (%1: the moment, &quot;day 64, angle ...&quot;): the sentence&apos;s full stop</extracomment>
        <translation>%1।</translation>
    </message>
    <message>
        <source>Animation started.</source>
        <extracomment>announced when an animation starts; no room limit</extracomment>
        <translation>एनिमेशन शुरू हुआ।</translation>
    </message>
</context>
<context>
    <name>OrbitLegend</name>
    <message>
        <source>the Sun</source>
        <extracomment>legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)</extracomment>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>legend of the orbit window, beside a disc: Earth</extracomment>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Earth&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle: Earth&apos;s orbit</extracomment>
        <translation>पृथ्वी की कक्षा</translation>
    </message>
    <message>
        <source>%1&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle (%1: the planet&apos;s name)</extracomment>
        <translation>%1 की कक्षा</translation>
    </message>
    <message>
        <source>line of sight, from Earth through %1</source>
        <extracomment>legend of the orbit window, beside an arrow (%1: the planet&apos;s name)</extracomment>
        <translation>दृष्टि-रेखा, पृथ्वी से %1 होकर</translation>
    </message>
    <message>
        <source>the same direction from the Sun</source>
        <extracomment>legend of the orbit window, beside a dashed line</extracomment>
        <translation>सूर्य से वही दिशा</translation>
    </message>
    <message>
        <source>%1&apos;s loop round Earth</source>
        <extracomment>legend of the orbit window seen from Earth, beside a line (%1: the planet&apos;s name)</extracomment>
        <translation>पृथ्वी के चारों ओर %1 का लूप</translation>
    </message>
    <message>
        <source>the fixed stars</source>
        <extracomment>legend of the orbit window, beside a dotted circle</extracomment>
        <translation>स्थिर तारे</translation>
    </message>
    <message>
        <source>%1 among the stars</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (%1: the planet&apos;s name)</extracomment>
        <translation>तारों के बीच %1</translation>
    </message>
    <message>
        <source>its trail among the stars</source>
        <extracomment>legend of the orbit window, beside a line on the ring</extracomment>
        <translation>तारों के बीच उसका निशान</translation>
    </message>
    <message>
        <source>angle 0 of the chart</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (&quot;0&quot; is the number, keep it)</extracomment>
        <translation>चार्ट का कोण 0</translation>
    </message>
    <message>
        <source>Not to scale: the sizes of the Sun and the planets, and the stars&apos; distance (they are far beyond the ring). The orbits are to scale.</source>
        <extracomment>below the orbit window&apos;s legend (about 14 em wide, wraps), and the end of the orbit view&apos;s spoken description</extracomment>
        <translation>पैमाने पर नहीं: सूर्य और ग्रहों के आकार, और तारों की दूरी (वे वलय से बहुत दूर हैं)। कक्षाएँ पैमाने पर हैं।</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>a screen reader&apos;s name of the orbit window&apos;s legend; no room limit</extracomment>
        <translation>संकेत-सूची</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Language</source>
        <extracomment>The label of the page&apos;s choice of language, beside the form (a few words).</extracomment>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The error box&apos;s button.</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>The box shown while the series is exported (one line).</extracomment>
        <translation>शृंखला निर्यात हो रही है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The export box&apos;s button that stops it.</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the orbits&apos; window and the help.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>What a screen reader says of the orbits&apos; window.</extracomment>
        <translation>Mars: कक्षाएँ</translation>
    </message>
    <message>
        <source>orbit view</source>
        <extracomment>What a screen reader says of the orbits&apos; drawing in its window.</extracomment>
        <translation>कक्षा दृश्य</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>What a screen reader says of the list of what the drawing shows.</extracomment>
        <translation>संकेत-सूची</translation>
    </message>
    <message>
        <source>Mars: help</source>
        <extracomment>What a screen reader says of the help window.</extracomment>
        <translation>Mars: सहायता</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader says of the help&apos;s text.</extracomment>
        <translation>सहायता पाठ</translation>
    </message>
    <message>
        <source>How Mars is seen from Earth around opposition: its retrograde loop, to the last digit.</source>
        <extracomment>The page&apos;s description for search engines and the installed app (one sentence).</extracomment>
        <translation>वियुति के आसपास पृथ्वी से Mars कैसा दिखता है: उसकी वक्री गति का लूप, अंतिम अंक तक सटीक।</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The installed app&apos;s name.</extracomment>
        <translation>वियुति पर Mars</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why a file could not be written (%1: the system&apos;s own words), after &quot;Cannot write &lt;path&gt;: &quot;</extracomment>
        <translation>डिस्क भर गई है (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>error box text (%1: the file&apos;s path, %2: why); the box adds the full stop</extracomment>
        <translation>%1 नहीं लिख सकते: %2</translation>
    </message>
    <message>
        <source>writing stopped</source>
        <extracomment>why a file could not be written: the export stopped (after &quot;Cannot write &lt;path&gt;: &quot;)</extracomment>
        <translation>लिखना रुक गया</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings</source>
        <translation>%1: सेटिंग फ़ाइल पढ़ी नहीं जा सकती; उसे वैसे ही छोड़ दिया गया है, और प्रोग्राम अपनी सेटिंग के साथ शुरू होता है</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>On the sky: %1&apos;s real path (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view for another planet&apos;s real sky (%1: its name), one line of about 80 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>आकाश में: %1 का वास्तविक पथ (नारंगी) और वृत्तीय मॉडल (लाल); पूर्व, सीधी गति, →</translation>
    </message>
    <message>
        <source>The real path of %1 on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %2 real and %3 model positions%4.</source>
        <translation>आकाश में %1 का वास्तविक पथ, आड़ा देशांतर और खड़ा अक्षांश, क्रांतिवृत्त पर वृत्तीय मॉडल के पथ के साथ; %2 वास्तविक और %3 मॉडल स्थितियाँ%4।</translation>
    </message>
    <message>
        <source>As a map: east on the right</source>
        <translation>मानचित्र की तरह: पूर्व दाईं ओर</translation>
    </message>
    <message>
        <source>Facing south, northern hemisphere: east on the left</source>
        <translation>दक्षिण की ओर मुख, उत्तरी गोलार्ध: पूर्व बाईं ओर</translation>
    </message>
    <message>
        <source>Facing north, southern hemisphere: east on the right, north down</source>
        <translation>उत्तर की ओर मुख, दक्षिणी गोलार्ध: पूर्व दाईं ओर, उत्तर नीचे</translation>
    </message>
    <message>
        <source>Facing south (northern hemisphere): real (orange), circular model (red); east, direct motion, ←</source>
        <translation>दक्षिण की ओर मुख (उत्तरी गोलार्ध): वास्तविक (नारंगी), वृत्तीय मॉडल (लाल); पूर्व, सीधी गति, ←</translation>
    </message>
    <message>
        <source>Facing north (southern hemisphere): real (orange), circular model (red); east, direct motion, →; north down</source>
        <translation>उत्तर की ओर मुख (दक्षिणी गोलार्ध): वास्तविक (नारंगी), वृत्तीय मॉडल (लाल); पूर्व, सीधी गति, →; उत्तर नीचे</translation>
    </message>
    <message>
        <source> Drawn as seen facing south from the northern hemisphere: east on the left, north up.</source>
        <translation> उत्तरी गोलार्ध से दक्षिण की ओर मुख करके जैसा दिखता है वैसा बनाया गया: पूर्व बाईं ओर, उत्तर ऊपर।</translation>
    </message>
    <message>
        <source> Drawn as seen facing north from the southern hemisphere: east on the right, north down.</source>
        <translation> दक्षिणी गोलार्ध से उत्तर की ओर मुख करके जैसा दिखता है वैसा बनाया गया: पूर्व दाईं ओर, उत्तर नीचे।</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>the sky view&apos;s corner: the planet, the constellation it is in</comment>
        <translation>%2 में %1</translation>
    </message>
    <message>
        <source> %1 is in %2; the stars to magnitude 5 are drawn behind the paths.</source>
        <translation> %1 तारामंडल %2 में है; कांतिमान 5 तक के तारे पथों के पीछे बनाए गए हैं।</translation>
    </message>
</context>
<context>
    <name>SkyMarks</name>
    <message>
        <source>Jan %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 जन॰</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 फ़र॰</translation>
    </message>
    <message>
        <source>Mar %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 मार्च</translation>
    </message>
    <message>
        <source>Apr %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 अप्रैल</translation>
    </message>
    <message>
        <source>May %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 मई</translation>
    </message>
    <message>
        <source>Jun %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 जून</translation>
    </message>
    <message>
        <source>Jul %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 जुला॰</translation>
    </message>
    <message>
        <source>Aug %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 अग॰</translation>
    </message>
    <message>
        <source>Sep %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 सित॰</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 अक्टू॰</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 नव॰</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 दिस॰</translation>
    </message>
    <message>
        <source>station %1</source>
        <extracomment>beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)</extracomment>
        <translation>स्थिर बिंदु %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Opposition of Mars: %1 UT</source>
        <extracomment>--summary&apos;s first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Mars की वियुति: %1 UT</translation>
    </message>
    <message>
        <source>real</source>
        <extracomment>--summary: the head of the column of the real sky&apos;s figures (up to 18 characters)</extracomment>
        <translation>वास्तविक</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>--summary: the head of the column of the model&apos;s figures</extracomment>
        <translation>वृत्तीय मॉडल</translation>
    </message>
    <message>
        <source>first station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>पहला स्थिर बिंदु</translation>
    </message>
    <message>
        <source>second station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>दूसरा स्थिर बिंदु</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>वक्री गति, दिन</translation>
    </message>
    <message>
        <source>retrograde arc, degrees</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>वक्री चाप, डिग्री</translation>
    </message>
    <message>
        <source>diameter at opposition, &quot;</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>वियुति पर व्यास, &quot;</translation>
    </message>
    <message>
        <source>%1 (%2 d)</source>
        <extracomment>--summary: the model&apos;s date of a station and its day counted from opposition (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)</extracomment>
        <translation>%1 (%2 दिन)</translation>
    </message>
    <message>
        <source>diameter at conjunction, &quot;</source>
        <extracomment>--summary --planet Mercury or Venus: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>अवर युति पर व्यास, &quot;</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <extracomment>error box text for an error of no known kind</extracomment>
        <translation>अज्ञात त्रुटि</translation>
    </message>
</context>
<context>
    <name>TOrbitWords</name>
    <message>
        <source>Sun
from the north</source>
        <extracomment>top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun</extracomment>
        <translation>सूर्य
उत्तर से</translation>
    </message>
    <message>
        <source>Earth
from the north</source>
        <extracomment>top left of the orbit view: two short lines, the view centred on Earth</extracomment>
        <translation>पृथ्वी
उत्तर से</translation>
    </message>
    <message>
        <source>orbits to scale;
sizes and stars not</source>
        <extracomment>top right of the orbit view, where there is room (the large window): two short lines</extracomment>
        <translation>कक्षाएँ पैमाने पर;
आकार और तारे नहीं</translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right</extracomment>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>Seen from above the Sun</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from above the Sun); the next part follows</extracomment>
        <translation>सूर्य के ऊपर से देखा गया</translation>
    </message>
    <message>
        <source>Seen from Earth</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from Earth); the next part follows</extracomment>
        <translation>पृथ्वी से देखा गया</translation>
    </message>
    <message>
        <source>: the orbits of Earth and %1.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description when no position is shown (%1: the planet&apos;s name)</extracomment>
        <translation>: पृथ्वी और %1 की कक्षाएँ।</translation>
    </message>
    <message numerus="yes">
        <source>: the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on the ring of stars.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description (%1: the angle as its field shows it, %2: how many earlier directions (the form follows it), %3: the planet&apos;s name)</extracomment>
        <translation>
            <numerusform>: पृथ्वी से %3 होकर दृष्टि-रेखा %1 डिग्री की ओर है; तारों के वलय पर %2 पिछली दिशा अंकित है।</numerusform>
            <numerusform>: पृथ्वी से %3 होकर दृष्टि-रेखा %1 डिग्री की ओर है; तारों के वलय पर %2 पिछली दिशाएँ अंकित हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>an angle off the scale</source>
        <extracomment>stands for the angle in the orbit view&apos;s description when the angle field cannot show it</extracomment>
        <translation>पैमाने से बाहर का कोण</translation>
    </message>
</context>
<context>
    <name>TSkyWords</name>
    <message>
        <source>path of Mars on the sky</source>
        <extracomment>a screen reader&apos;s name of the sky view in the orbit window; no room limit</extracomment>
        <translation>आकाश में Mars का पथ</translation>
    </message>
    <message>
        <source>The real path of Mars on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %1 real and %2 model positions%3.</source>
        <extracomment>a screen reader&apos;s description of the sky view (%1: real positions, %2: model positions, %3: &quot;; &quot; and each station&apos;s date); no room limit</extracomment>
        <translation>आकाश में Mars का वास्तविक पथ, आड़ा देशांतर और खड़ा अक्षांश, क्रांतिवृत्त पर वृत्तीय मॉडल के पथ के साथ; %1 वास्तविक और %2 मॉडल स्थितियाँ%3।</translation>
    </message>
    <message>
        <source>On the sky: real (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)</extracomment>
        <translation>आकाश में: वास्तविक (नारंगी) और वृत्तीय मॉडल (लाल); पूर्व, सीधी गति, →</translation>
    </message>
    <message>
        <source>; latitude at %1× the longitude scale</source>
        <extracomment>added to the sky view&apos;s caption when latitude is drawn stretched (%1: how many times, a number)</extracomment>
        <translation>; अक्षांश देशांतर के पैमाने का %1×</translation>
    </message>
    <message>
        <source>On the sky: Mars&apos;s real path (orange; the real sky covers Mars only) and %1&apos;s circular model (red); east →</source>
        <extracomment>caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>आकाश में: Mars का वास्तविक पथ (नारंगी; वास्तविक आकाश केवल Mars का है) और %1 का वृत्तीय मॉडल (लाल); पूर्व →</translation>
    </message>
    <message>
        <source> The real sky covers Mars only: the real path is Mars&apos;s, not %1&apos;s.</source>
        <extracomment>added to the sky view&apos;s spoken description when another planet is applied (%1: its name); no room limit</extracomment>
        <translation> वास्तविक आकाश केवल Mars का है: वास्तविक पथ Mars का है, %1 का नहीं।</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <extracomment>error box text when the system gives the program no timer (the box adds the full stop)</extracomment>
        <translation>पर्याप्त टाइमर उपलब्ध नहीं हैं</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>thousand km</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;r1 (thousand km)&quot;</extracomment>
        <translation>हज़ार किमी</translation>
    </message>
    <message>
        <source>radians per day</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;w1 (radians per day)&quot;</extracomment>
        <translation>रेडियन प्रति दिन</translation>
    </message>
    <message>
        <source>days</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;t_0 (days)&quot;</extracomment>
        <translation>दिन</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;n_div (steps)&quot; (the number of the slider&apos;s steps)</extracomment>
        <translation>चरण</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;tetay_min (degrees)&quot;</extracomment>
        <translation>डिग्री</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;delay (ms)&quot; (milliseconds)</extracomment>
        <translation>मिलीसेकंड</translation>
    </message>
</context>
<context>
    <name>mars::Pictures</name>
    <message>
        <source>The orbits</source>
        <extracomment>The title of the orbit view&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>कक्षाएँ</translation>
    </message>
    <message>
        <source>The path on the sky</source>
        <extracomment>The title of the real sky&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>आकाश में पथ</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <extracomment>A view&apos;s context menu (supervisor mode): print the worksheet, with a preview first.</extracomment>
        <translation>कार्यपत्रक छापें…</translation>
    </message>
</context>
<context>
    <name>mars::TForm1</name>
    <message>
        <source>Language</source>
        <extracomment>title of the menu of languages (a right click on a page&apos;s free space, or Ctrl+Shift+L)
----------
the accessible name of the menu of languages; no room limit</extracomment>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>planet preset</source>
        <extracomment>a screen reader&apos;s name of the planet list on the Supervisor page; no room limit</extracomment>
        <translation>पूर्वनिर्धारित ग्रह</translation>
    </message>
    <message>
        <source>Writes the series of the current parameters to a CSV file</source>
        <extracomment>a screen reader&apos;s description of &quot;Export…&quot; on the Supervisor page; no room limit</extracomment>
        <translation>वर्तमान प्राचलों की शृंखला को CSV फ़ाइल में लिखता है</translation>
    </message>
    <message>
        <source>opposition</source>
        <extracomment>a screen reader&apos;s name of the list of oppositions on the Supervisor page (Mars&apos;s and the outer planets&apos; events); no room limit</extracomment>
        <translation>वियुति</translation>
    </message>
    <message>
        <source>date of the real sky, YYYY-MM-DD</source>
        <extracomment>a screen reader&apos;s name of the real sky&apos;s date field (keep YYYY-MM-DD: the format typed); no room limit</extracomment>
        <translation>वास्तविक आकाश की तिथि, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Opens the real sky beside the model, day t_0 on the date</source>
        <extracomment>a screen reader&apos;s description of &quot;Show&quot; on the Supervisor page (t_0 is the parameter&apos;s name); no room limit</extracomment>
        <translation>मॉडल के साथ वास्तविक आकाश खोलता है, दिन t_0 उस तिथि पर</translation>
    </message>
    <message>
        <source>Export the series</source>
        <extracomment>title of the file dialog of &quot;Export…&quot; on the Supervisor page</extracomment>
        <translation>शृंखला निर्यात करें</translation>
    </message>
    <message>
        <source>mars-series.csv</source>
        <extracomment>the file name the export proposes (keep .csv; letters, digits and - only)</extracomment>
        <translation>mars-series.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: keep &quot;(*.csv)&quot;</extracomment>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>the export&apos;s progress dialog, above its bar (about 40 characters)</extracomment>
        <translation>शृंखला निर्यात हो रही है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>the export&apos;s progress dialog&apos;s button, about 75 px at 8 pt</extracomment>
        <translation>रद्द करें</translation>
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
        <translation>%1: %2 चाप-सेकंड, निकटतम पहुँच पर %3 AU</translation>
    </message>
    <message>
        <source>closest of its cycle</source>
        <extracomment>The mark of the closest event of its cycle in the real sky&apos;s list (for Mars the perihelic oppositions).</extracomment>
        <translation>अपने चक्र में निकटतम</translation>
    </message>
    <message>
        <source>%1; the closest of its cycle</source>
        <extracomment>Added to what a screen reader says of a row of the real sky&apos;s list (%1) for the closest of its cycle.</extracomment>
        <translation>%1; अपने चक्र में निकटतम</translation>
    </message>
    <message>
        <source>inferior conjunction</source>
        <extracomment>a screen reader&apos;s name of the list of events on the Supervisor page when the planet is an inner one (Mercury, Venus); no room limit</extracomment>
        <translation>अवर युति</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>Headers of the real sky&apos;s list of oppositions (its popup&apos;s columns): the date, the planet&apos;s apparent diameter and distance at closest approach, and a mark; short.</extracomment>
        <translation>तिथि</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>व्यास</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>दूरी</translation>
    </message>
    <message>
        <source>closest</source>
        <translation>निकटतम</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <extracomment>Supervisor page button (95 px wide): opens a lesson file.</extracomment>
        <translation>पाठ खोलें…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <extracomment>Supervisor page button (95 px wide): saves the page&apos;s settings as a lesson file.</extracomment>
        <translation>पाठ सहेजें…</translation>
    </message>
    <message>
        <source>Opens a lesson file and applies it (Ctrl+Shift+O)</source>
        <extracomment>What a screen reader hears of &quot;Open lesson…&quot;.</extracomment>
        <translation>पाठ फ़ाइल खोलता है और उसे लागू करता है (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Saves this page&apos;s settings as a lesson file (Ctrl+S)</source>
        <extracomment>What a screen reader hears of &quot;Save lesson…&quot;.</extracomment>
        <translation>इस पृष्ठ की सेटिंग को पाठ फ़ाइल के रूप में सहेजता है (Ctrl+S)</translation>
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
        <translation>पाठ सहेजें</translation>
    </message>
    <message>
        <source>Lesson files (*.mars)</source>
        <extracomment>The file dialog&apos;s filter for lesson files.</extracomment>
        <translation>पाठ फ़ाइलें (*.mars)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>The title of the file dialog that opens a lesson.</extracomment>
        <translation>पाठ खोलें</translation>
    </message>
    <message>
        <source>Keep the trace of the animation</source>
        <extracomment>The chart&apos;s menu (a right click on it), a check item: the bubbles of the last animation stay on the chart</extracomment>
        <translation>एनिमेशन का निशान रखें</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <extracomment>The title of the worksheet&apos;s print preview.</extracomment>
        <translation>कार्यपत्रक छापें</translation>
    </message>
</context>
<context>
    <name>mars::THelpWindow</name>
    <message>
        <source>Mars: help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Mars: सहायता</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>a screen reader&apos;s name of the help window; no room limit</extracomment>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>a screen reader&apos;s name of the help&apos;s text; no room limit</extracomment>
        <translation>सहायता पाठ</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitView</name>
    <message>
        <source>orbit view</source>
        <extracomment>a screen reader&apos;s name of the orbit view; no room limit</extracomment>
        <translation>कक्षा दृश्य</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitWindows</name>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>the orbit window&apos;s title</extracomment>
        <translation>Mars: कक्षाएँ</translation>
    </message>
</context>
<context>
    <name>mars::TSkyPathView</name>
    <message>
        <source>path of %1 on the sky</source>
        <extracomment>The sky view&apos;s accessible name, for a planet other than Mars (%1).</extracomment>
        <translation>आकाश में %1 का पथ</translation>
    </message>
</context>
<context>
    <name>mars::Worksheet</name>
    <message>
        <source>%1 d</source>
        <extracomment>Days on the worksheet&apos;s table: %1 a number of days.</extracomment>
        <translation>%1 दिन</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The worksheet&apos;s title when the lesson gives none.</extracomment>
        <translation>वियुति पर Mars</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>The worksheet&apos;s date line: %1 the date it is printed on.</extracomment>
        <translation>मुद्रण %1</translation>
    </message>
    <message>
        <source>Real sky from %1</source>
        <extracomment>After the printed date: %1 the real sky&apos;s date (day t_0).</extracomment>
        <translation>वास्तविक आकाश %1 से</translation>
    </message>
    <message>
        <source>Moment shown: %1</source>
        <extracomment>The worksheet&apos;s line on the moment the views show: %1 time, angle and diameter as the fields say them.</extracomment>
        <translation>दिखाया गया क्षण: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>प्राचल</translation>
    </message>
    <message>
        <source>The retrograde loop</source>
        <translation>वक्री लूप</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>Column heads of the worksheet&apos;s table: the model&apos;s figures, and the real sky&apos;s.</extracomment>
        <translation>वृत्तीय मॉडल</translation>
    </message>
    <message>
        <source>real sky</source>
        <translation>वास्तविक आकाश</translation>
    </message>
    <message>
        <source>first station (days from opposition)</source>
        <extracomment>Rows of the worksheet&apos;s table.</extracomment>
        <translation>पहला स्थिर बिंदु (वियुति से दिन)</translation>
    </message>
    <message>
        <source>second station</source>
        <translation>दूसरा स्थिर बिंदु</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <translation>वक्री गति, दिन</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>retrograde arc</source>
        <translation>वक्री चाप</translation>
    </message>
</context>
<context>
    <name>tk::Picture</name>
    <message>
        <source>this build writes no SVG</source>
        <translation>यह बिल्ड SVG नहीं लिखता</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>SVG चित्र (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>The title of the Save picture dialog.</extracomment>
        <translation>चित्र सहेजें</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>A view&apos;s context menu: save the view as a PNG or SVG file.</extracomment>
        <translation>चित्र सहेजें…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>A view&apos;s context menu: put the view&apos;s picture on the clipboard.</extracomment>
        <translation>चित्र कॉपी करें</translation>
    </message>
</context>
<context>
    <name>tk::TChart</name>
    <message>
        <source>No points</source>
        <extracomment>a screen reader&apos;s description of a chart without points; no room limit</extracomment>
        <translation>कोई बिंदु नहीं</translation>
    </message>
    <message>
        <source>Points at %1</source>
        <extracomment>a screen reader&apos;s description of a chart&apos;s points (%1: their values, separated by commas); no room limit</extracomment>
        <translation>बिंदु %1 पर</translation>
    </message>
</context>
</TS>
