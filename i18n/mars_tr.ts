<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Chart</name>
    <message>
        <source> (as a map: east on the right)</source>
        <translation> (harita gibi: doğu sağda)</translation>
    </message>
</context>
<context>
    <name>Chart trace</name>
    <message>
        <source>day %1</source>
        <translation>gün %1</translation>
    </message>
    <message>
        <source>opposition, %1</source>
        <translation>karşı konum, %1</translation>
    </message>
    <message>
        <source>station, %1</source>
        <translation>durağan nokta, %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how Mars is seen from Earth over the days around opposition: its direction and angular diameter, with Earth and Mars on circular, coplanar orbits.</source>
        <extracomment>--help: what the program does, below the usage line (wrapped at 79 characters by the help)</extracomment>
        <translation>Karşı konum çevresindeki günlerde Mars&apos;ın Dünya&apos;dan nasıl göründüğünü gösterir: yönünü ve açısal çapını; Dünya ve Mars aynı düzlemde, çembersel yörüngelerde.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <extracomment>--help: the option --help (the help wraps its lines)</extracomment>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <extracomment>--help: the option --version</extracomment>
        <translation>Programın sürümünü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Shows the Supervisor page, which holds every parameter of the model, with its &quot;Change&quot; button.</source>
        <extracomment>--help: the option --supervisor (&quot;Change&quot; is the button&apos;s caption)</extracomment>
        <translation>Modelin bütün parametrelerini içeren Öğretmen sayfasını, &quot;Değiştir&quot; düğmesiyle birlikte gösterir.</translation>
    </message>
    <message>
        <source>Writes the series as CSV to standard output, one row per slider position, and ends without a window.</source>
        <extracomment>--help: the option --table</extracomment>
        <translation>Seriyi CSV olarak standart çıktıya yazar, kaydırıcının her konumu için bir satır, ve pencere açmadan çıkar.</translation>
    </message>
    <message>
        <source>With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor page reads it.</source>
        <extracomment>--help: the option --set (%1: the parameters&apos; names with their units; keep NAME and VALUE, the option&apos;s words)</extracomment>
        <translation>--table ile: NAME (%1) parametresine VALUE değerini verir; değer, Öğretmen sayfasının okuduğu gibi okunur.</translation>
    </message>
    <message>
        <source>The real sky from a planetary theory beside the model, day t_0 falling on DATE (an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; next: the next opposition from today): in the orbit window, as columns of --table, or as figures with --summary. Longitudes are geocentric ecliptic, equinox of date, light time taken off; the opposition is when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT).</source>
        <extracomment>--help: the option --real (keep DATE, next and the option names)</extracomment>
        <translation>Modelin yanında bir gezegen kuramına göre gerçek gökyüzü; t_0 günü DATE tarihine düşer (Mars&apos;ın bir karşı konumu, öncül Gregoryen takvimde, 1000 ile 3000 yılları arası; next: bugünden sonraki ilk karşı konum): yörünge penceresinde, --table sütunları olarak ya da --summary ile sayılar olarak. Boylamlar yer merkezli tutulum boylamlarıdır, tarihin ılım noktasına göre, ışık zamanı düzeltilmiş; karşı konum, Güneş&apos;in ve Mars&apos;ın görünür boylamları 180 derece farklı olduğu andır (UT).</translation>
    </message>
    <message>
        <source>With --real: prints the stations, the retrograde days and arc and the diameter at opposition, real and in the circular model, and ends without a window.</source>
        <extracomment>--help: the option --summary</extracomment>
        <translation>--real ile: durağan noktaları, geri hareketin gün sayısını ve yayını ve karşı konumdaki çapı, gerçek ve çembersel modelde, yazar ve pencere açmadan çıkar.</translation>
    </message>
    <message>
        <source>Speaks the language CODE (%1) instead of the one the system or the window&apos;s choice gives.</source>
        <extracomment>--help: the option --lang (%1: the languages&apos; codes; keep CODE, the option&apos;s word)</extracomment>
        <translation>Sistemin ya da pencerede seçilen dilin yerine CODE (%1) dilini kullanır.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the argument)</extracomment>
        <translation>%1: beklenmeyen argüman &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: --set goes with --table.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --set yalnızca --table ile kullanılır.</translation>
    </message>
    <message>
        <source>%1: --summary goes with --real.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary yalnızca --real ile kullanılır.</translation>
    </message>
    <message>
        <source>%1: --summary and --table go apart.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --summary ve --table birlikte kullanılamaz.</translation>
    </message>
    <message>
        <source>%1: there is no language &apos;%2&apos; (%3).</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the code given, %3: the codes there are)</extracomment>
        <translation>%1: &apos;%2&apos; dili yok (%3).</translation>
    </message>
    <message>
        <source>%1: %2 is not near an opposition of Mars; the nearest is %3.</source>
        <extracomment>a warning on the command line (%1: the program&apos;s name, %2: the date given, %3: the nearest opposition&apos;s date)</extracomment>
        <translation>%1: %2, Mars&apos;ın bir karşı konumuna yakın değil; en yakını %3.</translation>
    </message>
    <message>
        <source>%1: --set needs NAME=VALUE, not &apos;%2&apos;.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: what followed --set; keep NAME=VALUE)</extracomment>
        <translation>%1: --set için NAME=VALUE gerekir, &apos;%2&apos; değil.</translation>
    </message>
    <message>
        <source>%1: no parameter &apos;%2&apos; to set.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: the parameter&apos;s name)</extracomment>
        <translation>%1: ayarlanacak &apos;%2&apos; parametresi yok.</translation>
    </message>
    <message>
        <source>With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) instead of Mars&apos;s, the circular model with its preset, around its opposition (inferior conjunction for Mercury and Venus).</source>
        <translation>--summary ile: Mars yerine NAME gezegeninin (Mercury, Venus, Mars, Jupiter, Saturn, Uranus ya da Neptune) ilmekleri, kendi ön ayarıyla çembersel modelde, karşı konumu çevresinde (Mercury ve Venus için iç kavuşum).</translation>
    </message>
    <message>
        <source>%1: --planet goes with --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: --planet yalnızca --summary ile kullanılır.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</source>
        <translation>&apos;%1&apos; ön ayarlı gezegenlerden biri değil (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).</translation>
    </message>
    <message>
        <source>Inferior conjunction of %1: %2 UT
</source>
        <extracomment>--summary --planet Mercury or Venus: the first line (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>%1 iç kavuşumu: %2 UT
</translation>
    </message>
    <message>
        <source>Opposition of %1: %2 UT
</source>
        <extracomment>--summary --planet: the first line for an outer planet (%1: the planet&apos;s name, %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>%1 karşı konumu: %2 UT
</translation>
    </message>
    <message>
        <source>%1: a lesson file opens in the window, not with --table or --summary.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name; keep the option names)</extracomment>
        <translation>%1: ders dosyası pencerede açılır, --table ya da --summary ile değil.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>write error</source>
        <extracomment>why standard output could not be written, when the system says nothing more</extracomment>
        <translation>yazma hatası</translation>
    </message>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why standard output could not be written (%1: the system&apos;s own words)</extracomment>
        <translation>disk dolu (%1)</translation>
    </message>
    <message>
        <source>[... %1 characters ...]</source>
        <extracomment>stands for the middle of a very long value an error repeats (%1: its length in characters)</extracomment>
        <translation>[... %1 karakter ...]</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2.</source>
        <extracomment>one line of error on the command line (%1: the program&apos;s name, %2: why)</extracomment>
        <translation>%1: standart çıktıya yazılamıyor: %2.</translation>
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
        <translation>Hava Tulumbası</translation>
    </message>
    <message>
        <source>Apus</source>
        <translation>Cennet Kuşu</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Kova</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>Kartal</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Sunak</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Koç</translation>
    </message>
    <message>
        <source>Auriga</source>
        <translation>Arabacı</translation>
    </message>
    <message>
        <source>Boötes</source>
        <translation>Çoban</translation>
    </message>
    <message>
        <source>Caelum</source>
        <translation>Çelik Kalem</translation>
    </message>
    <message>
        <source>Camelopardalis</source>
        <translation>Zürafa</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Yengeç</translation>
    </message>
    <message>
        <source>Canes Venatici</source>
        <translation>Av Köpekleri</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>Büyük Köpek</translation>
    </message>
    <message>
        <source>Canis Minor</source>
        <translation>Küçük Köpek</translation>
    </message>
    <message>
        <source>Capricornus</source>
        <translation>Oğlak</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>Karina</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>Kraliçe</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>Erboğa</translation>
    </message>
    <message>
        <source>Cepheus</source>
        <translation>Kral</translation>
    </message>
    <message>
        <source>Cetus</source>
        <translation>Balina</translation>
    </message>
    <message>
        <source>Chamaeleon</source>
        <translation>Bukalemun</translation>
    </message>
    <message>
        <source>Circinus</source>
        <translation>Pergel</translation>
    </message>
    <message>
        <source>Columba</source>
        <translation>Güvercin</translation>
    </message>
    <message>
        <source>Coma Berenices</source>
        <translation>Berenis&apos;in Saçı</translation>
    </message>
    <message>
        <source>Corona Austrina</source>
        <translation>Güney Tacı</translation>
    </message>
    <message>
        <source>Corona Borealis</source>
        <translation>Kuzey Tacı</translation>
    </message>
    <message>
        <source>Corvus</source>
        <translation>Karga</translation>
    </message>
    <message>
        <source>Crater</source>
        <translation>Kupa</translation>
    </message>
    <message>
        <source>Crux</source>
        <translation>Güney Haçı</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>Kuğu</translation>
    </message>
    <message>
        <source>Delphinus</source>
        <translation>Yunus</translation>
    </message>
    <message>
        <source>Dorado</source>
        <translation>Kılıç Balığı</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>Ejderha</translation>
    </message>
    <message>
        <source>Equuleus</source>
        <translation>Tay</translation>
    </message>
    <message>
        <source>Eridanus</source>
        <translation>Irmak</translation>
    </message>
    <message>
        <source>Fornax</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>İkizler</translation>
    </message>
    <message>
        <source>Grus</source>
        <translation>Turna</translation>
    </message>
    <message>
        <source>Hercules</source>
        <translation>Herkül</translation>
    </message>
    <message>
        <source>Horologium</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Suyılanı</translation>
    </message>
    <message>
        <source>Hydrus</source>
        <translation>Küçük Suyılanı</translation>
    </message>
    <message>
        <source>Indus</source>
        <translation>Hintli</translation>
    </message>
    <message>
        <source>Lacerta</source>
        <translation>Kertenkele</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Aslan</translation>
    </message>
    <message>
        <source>Leo Minor</source>
        <translation>Küçük Aslan</translation>
    </message>
    <message>
        <source>Lepus</source>
        <translation>Tavşan</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Lupus</source>
        <translation>Kurt</translation>
    </message>
    <message>
        <source>Lynx</source>
        <translation>Vaşak</translation>
    </message>
    <message>
        <source>Lyra</source>
        <translation>Çalgı</translation>
    </message>
    <message>
        <source>Mensa</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Microscopium</source>
        <translation>Mikroskop</translation>
    </message>
    <message>
        <source>Monoceros</source>
        <translation>Tekboynuz</translation>
    </message>
    <message>
        <source>Musca</source>
        <translation>Sinek</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Gönye</translation>
    </message>
    <message>
        <source>Octans</source>
        <translation>Oktant</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <translation>Yılancı</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>Avcı</translation>
    </message>
    <message>
        <source>Pavo</source>
        <translation>Tavuskuşu</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Kanatlı At</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>Kahraman</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Anka</translation>
    </message>
    <message>
        <source>Pictor</source>
        <translation>Ressam</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Balıklar</translation>
    </message>
    <message>
        <source>Piscis Austrinus</source>
        <translation>Güney Balığı</translation>
    </message>
    <message>
        <source>Puppis</source>
        <translation>Pupa</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>Pusula</translation>
    </message>
    <message>
        <source>Reticulum</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Sagitta</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Yay</translation>
    </message>
    <message>
        <source>Scorpius</source>
        <translation>Akrep</translation>
    </message>
    <message>
        <source>Sculptor</source>
        <translation>Heykeltıraş</translation>
    </message>
    <message>
        <source>Scutum</source>
        <translation>Kalkan</translation>
    </message>
    <message>
        <source>Serpens</source>
        <translation>Yılan</translation>
    </message>
    <message>
        <source>Sextans</source>
        <translation>Sekstant</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Boğa</translation>
    </message>
    <message>
        <source>Telescopium</source>
        <translation>Teleskop</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Triangulum Australe</source>
        <translation>Güney Üçgeni</translation>
    </message>
    <message>
        <source>Tucana</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Ursa Major</source>
        <translation>Büyükayı</translation>
    </message>
    <message>
        <source>Ursa Minor</source>
        <translation>Küçükayı</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Yelken</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Başak</translation>
    </message>
    <message>
        <source>Volans</source>
        <translation>Uçan Balık</translation>
    </message>
    <message>
        <source>Vulpecula</source>
        <translation>Tilki</translation>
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
        <translation>Mars&apos;ın Geri Hareketi</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition, and why it turns back</source>
        <extracomment>the menu of applications&apos; tool tip for the program (the desktop entry&apos;s Comment); one line</extracomment>
        <translation>Mars&apos;ın karşı konum çevresinde gökte nasıl hareket ettiğini ve neden geri döndüğünü görün</translation>
    </message>
    <message>
        <source>Mars;opposition;retrograde;orbit;planet;astronomy;</source>
        <extracomment>words the menu of applications finds the program by, each followed by a semicolon (keep the semicolons, the last one too; the English words may stay beside yours)</extracomment>
        <translation>Mars;karşı konum;geri hareket;retrograd;yörünge;gezegen;astronomi;gökbilim;</translation>
    </message>
    <message>
        <source>Supervisor Mode</source>
        <extracomment>the desktop entry&apos;s action that opens the program in supervisor mode, in the menu of applications</extracomment>
        <translation>Öğretmen Modu</translation>
    </message>
    <message>
        <source>Next Opposition in the Real Sky</source>
        <extracomment>the desktop entry&apos;s action that opens the real sky at the next opposition, in the menu of applications</extracomment>
        <translation>Gerçek Gökte Sonraki Karşı Konum</translation>
    </message>
    <message>
        <source>See how Mars moves on the sky around opposition</source>
        <extracomment>the software centre&apos;s one-line summary of the program (AppStream summary); no full stop</extracomment>
        <translation>Mars&apos;ın karşı konum çevresinde gökte nasıl hareket ettiğini görün</translation>
    </message>
    <message>
        <source>Mars shows how Mars is seen from Earth over the days around opposition. Earth and Mars move on circular, coplanar orbits round the Sun; for every moment the program computes the direction in which Mars is seen and its angular diameter, exactly to the last digit shown.</source>
        <extracomment>the software centre&apos;s description of the program, first paragraph (AppStream description)</extracomment>
        <translation>Mars, karşı konum çevresindeki günlerde Mars&apos;ın Dünya&apos;dan nasıl göründüğünü gösterir. Dünya ve Mars, Güneş&apos;in çevresinde aynı düzlemdeki çembersel yörüngelerde dolanır; program her an için Mars&apos;ın göründüğü yönü ve açısal çapını, gösterilen son basamağa kadar tam olarak hesaplar.</translation>
    </message>
    <message>
        <source>A slider picks the moment and a chart shows Mars as a red bubble on a scale of degrees. Animate runs the slider so that the bubble traces the retrograde loop: forwards, backwards through opposition, and forwards again. Teachers can open every parameter of the model with the --supervisor option.</source>
        <extracomment>the software centre&apos;s description of the program, second paragraph (AppStream description); keep the option --supervisor as it is</extracomment>
        <translation>Bir kaydırıcı anı seçer, bir grafik de Mars&apos;ı derece ölçeği üzerinde kırmızı bir kabarcık olarak gösterir. Oynat, kaydırıcıyı kabarcık geri hareket ilmeğini çizecek biçimde götürür: ileri, karşı konumdan geçerken geri ve yeniden ileri. Öğretmenler modelin bütün parametrelerini --supervisor seçeneğiyle açabilir.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Axis Minimum Value must be &lt;= Maximum</source>
        <extracomment>error box text when an axis&apos; minimum is set above its maximum (the box adds the full stop)</extracomment>
        <translation>Eksenin en küçük değeri &lt;= en büyük değer olmalı</translation>
    </message>
    <message>
        <source>Axis Maximum Value must be &gt;= Minimum</source>
        <extracomment>error box text when an axis&apos; maximum is set below its minimum (the box adds the full stop)</extracomment>
        <translation>Eksenin en büyük değeri &gt;= en küçük değer olmalı</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Geçersiz kayan nokta işlemi</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Kayan noktada sıfıra bölme</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>error box text (the box adds the full stop); a line of up to about 60 characters</extracomment>
        <translation>Kayan nokta taşması</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <extracomment>error box text when a field holds no whole number (%1: what the field holds, between doubled quotes); the box adds the full stop</extracomment>
        <translation>&apos;&apos;%1&apos;&apos; geçerli bir tamsayı değeri değil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>error box text when a field holds no number (%1: what the field holds, between quotes); the box adds the full stop</extracomment>
        <translation>&apos;%1&apos; geçerli bir kayan noktalı sayı değeri değil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD, or next).</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the text given); &quot;next&quot; and YYYY-MM-DD are what the user types, keep them</extracomment>
        <translation>&apos;%1&apos; bir tarih değil (YYYY-MM-DD ya da next).</translation>
    </message>
    <message>
        <source>%1 is outside the years %2 to %3 the planetary theory covers.</source>
        <extracomment>error text of the real sky&apos;s date field and of --real (%1: the date given, %2 and %3: the first and last year)</extracomment>
        <translation>%1, gezegen kuramının kapsadığı %2 - %3 yıllarının dışında.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Chart</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <extracomment>tab of the main window, its width follows the text</extracomment>
        <translation>Öğretmen</translation>
    </message>
    <message>
        <source>Animate</source>
        <extracomment>button on the Chart page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>time=</source>
        <extracomment>label on the Chart page, 28 px at 8 pt (up to the field after it)</extracomment>
        <translation>süre=</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>label on the Chart page, 19 px at 8 pt (up to the field after it)
----------
label on the Supervisor page, 19 px at 8 pt (up to the field after it)</extracomment>
        <translation>gün</translation>
    </message>
    <message>
        <source>Angle=</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Açı=</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>label on the Chart page, 35 px at 8 pt (up to the field after it)</extracomment>
        <translation>Derece</translation>
    </message>
    <message>
        <source>Angular diameter of Mars=</source>
        <extracomment>label on the Chart page, 129 px at 8 pt (up to the field after it)</extracomment>
        <translation>Mars açısal çapı=</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
----------
what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Planet Data</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Gezegen verileri</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <extracomment>group box title on the Supervisor page, at most about 200 px at 8 pt</extracomment>
        <translation>Görselleştirme</translation>
    </message>
    <message>
        <source>Radius of the Earth&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 125 px at 8 pt (up to the field after it)</extracomment>
        <translation>Dünya yörünge yarıçapı</translation>
    </message>
    <message>
        <source>thousand kilometers</source>
        <extracomment>label on the Supervisor page, 96 px at 8 pt (up to the field after it)</extracomment>
        <translation>bin kilometre</translation>
    </message>
    <message>
        <source>Radius of the Mars&apos;s orbit</source>
        <extracomment>label on the Supervisor page, 122 px at 8 pt (up to the field after it)</extracomment>
        <translation>Mars yörünge yarıçapı</translation>
    </message>
    <message>
        <source>w1=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w1=</translation>
    </message>
    <message>
        <source>per day</source>
        <extracomment>label on the Supervisor page, 37 px at 8 pt (up to the field after it)</extracomment>
        <translation>günde</translation>
    </message>
    <message>
        <source>w2=</source>
        <extracomment>label on the Supervisor page, 22 px at 8 pt (up to the field after it)</extracomment>
        <translation>w2=</translation>
    </message>
    <message>
        <source>Diameter of Mars </source>
        <extracomment>label on the Supervisor page, 85 px at 8 pt (up to the field after it)</extracomment>
        <translation>Mars çapı </translation>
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
        <translation>Zaman bölme sayısı=</translation>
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
        <translation>Gecikme=</translation>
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
        <translation>Cisim</translation>
    </message>
    <message>
        <source>Real sky</source>
        <extracomment>label on the Supervisor page, 44 px at 8 pt (up to the field after it)</extracomment>
        <translation>Gök</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt</extracomment>
        <translation>Aktar…</translation>
    </message>
    <message>
        <source>moment</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>Picks the moment shown, from the start of the time span to its end</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Gösterilen anı, zaman aralığının başından sonuna kadar seçer</translation>
    </message>
    <message>
        <source>time, days</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>zaman, gün</translation>
    </message>
    <message>
        <source>The moment shown, in days</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Gösterilen an, gün olarak</translation>
    </message>
    <message>
        <source>angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>açı, derece</translation>
    </message>
    <message>
        <source>The direction of Mars seen from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Mars&apos;ın Dünya&apos;dan görüldüğü yön, derece olarak</translation>
    </message>
    <message>
        <source>angular diameter of Mars, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Mars açısal çapı, derece</translation>
    </message>
    <message>
        <source>How large Mars looks from Earth, in degrees</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Mars&apos;ın Dünya&apos;dan ne kadar büyük göründüğü, derece olarak</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of Mars</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Kaydırıcıyı baştan sona götürür; kabarcık Mars&apos;ın görünür hareketini çizer</translation>
    </message>
    <message>
        <source>Applies the parameters of this page</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>Bu sayfanın parametrelerini uygular</translation>
    </message>
    <message>
        <source>radius of the Earth&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Dünya yörünge yarıçapı, bin kilometre</translation>
    </message>
    <message>
        <source>radius of the Mars&apos;s orbit, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Mars yörünge yarıçapı, bin kilometre</translation>
    </message>
    <message>
        <source>w1, Earth&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w1, Dünya&apos;nın açısal hızı, günde radyan</translation>
    </message>
    <message>
        <source>w2, Mars&apos;s angular speed, radians per day</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>w2, Mars&apos;ın açısal hızı, günde radyan</translation>
    </message>
    <message>
        <source>Derived from w1 and the two radii</source>
        <extracomment>what a screen reader says the control does (its accessible description; no room limit)</extracomment>
        <translation>w1 ve iki yarıçaptan hesaplanır</translation>
    </message>
    <message>
        <source>diameter of Mars, thousand kilometers</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>Mars çapı, bin kilometre</translation>
    </message>
    <message>
        <source>t_min, day at the start of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_min, kaydırıcının başındaki gün</translation>
    </message>
    <message>
        <source>t_Max, day at the end of the slider</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_Max, kaydırıcının sonundaki gün</translation>
    </message>
    <message>
        <source>t_0, day of opposition</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>t_0, karşı konum günü</translation>
    </message>
    <message>
        <source>tetay_min, lower end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_min, dikey eksenin alt ucu, derece</translation>
    </message>
    <message>
        <source>tetay_Max, upper end of the vertical axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetay_Max, dikey eksenin üst ucu, derece</translation>
    </message>
    <message>
        <source>number of time divisions</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>zaman bölme sayısı</translation>
    </message>
    <message>
        <source>animate delay, milliseconds</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>canlandırma gecikmesi, milisaniye</translation>
    </message>
    <message>
        <source>tetax_min, left end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_min, yatay eksenin sol ucu, derece</translation>
    </message>
    <message>
        <source>tetax_Max, right end of the horizontal axis, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_Max, yatay eksenin sağ ucu, derece</translation>
    </message>
    <message>
        <source>tetax_0, offset added to the angle, degrees</source>
        <extracomment>what a screen reader says the control is (its accessible name; no room limit)</extracomment>
        <translation>tetax_0, açıya eklenen kayma, derece</translation>
    </message>
    <message>
        <source>Angular diameter of %1=</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 açısal çapı=</translation>
    </message>
    <message>
        <source>Radius of %1&apos;s orbit</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 yörünge yarıçapı</translation>
    </message>
    <message>
        <source>Diameter of %1 </source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 çapı </translation>
    </message>
    <message>
        <source>%1 position Degree</source>
        <extracomment>a caption once another planet is applied in supervisor mode (%1: the planet&apos;s name); the same room as the caption naming Mars</extracomment>
        <translation>%1 konumu, derece</translation>
    </message>
    <message>
        <source>angular diameter of %1, degrees</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 açısal çapı, derece</translation>
    </message>
    <message>
        <source>radius of %1&apos;s orbit, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 yörünge yarıçapı, bin kilometre</translation>
    </message>
    <message>
        <source>diameter of %1, thousand kilometers</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 çapı, bin kilometre</translation>
    </message>
    <message>
        <source>w2, %1&apos;s angular speed, radians per day</source>
        <extracomment>a screen reader&apos;s name of the field once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>w2, %1 açısal hızı, günde radyan</translation>
    </message>
    <message>
        <source>The direction of %1 seen from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 gezegeninin Dünya&apos;dan görüldüğü yön, derece olarak</translation>
    </message>
    <message>
        <source>How large %1 looks from Earth, in degrees</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>%1 gezegeninin Dünya&apos;dan ne kadar büyük göründüğü, derece olarak</translation>
    </message>
    <message>
        <source>Runs the slider from start to end, so the bubble traces the apparent motion of %1</source>
        <extracomment>a screen reader&apos;s description once another planet is applied (%1: the planet&apos;s name; no room limit)</extracomment>
        <translation>Kaydırıcıyı baştan sona götürür; kabarcık %1 gezegeninin görünür hareketini çizer</translation>
    </message>
    <message>
        <source>Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth through %1 to the stars; orbits to scale, sizes and the stars&apos; distance not.
Click or Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.
F1: help, why %1 turns back.</source>
        <extracomment>tool tip of the orbit view on the Chart page (%1: the planet&apos;s name; lines break where the text breaks, about 60 characters a line)</extracomment>
        <translation>İlmek neden oluşur: Güneş&apos;in üstünden görülen yörüngeler ve Dünya&apos;dan %1 üzerinden yıldızlara uzanan görüş çizgisi;
yörüngeler ölçekli, boyutlar ve yıldızların uzaklığı değil.
Tıklama ya da Ctrl+T: Dünya&apos;dan görünüş. Çift tıklama ya da Ctrl+O: lejantlı ayrı bir pencerede.
F1: yardım, %1 neden geri döner.</translation>
    </message>
    <message>
        <source>%1 is not shown yet</source>
        <extracomment>a screen reader&apos;s description of the chart before a position is shown (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 henüz gösterilmiyor</translation>
    </message>
    <message>
        <source>%2 at an angle of %1 degrees</source>
        <extracomment>a screen reader&apos;s description of the chart&apos;s bubble (%1: the angle as its field shows it, %2: the planet&apos;s name); no room limit</extracomment>
        <translation>%2, %1 derecelik açıda</translation>
    </message>
    <message>
        <source>%1 off the scale</source>
        <extracomment>a screen reader&apos;s description of the chart when the bubble is off its scale (%1: the planet&apos;s name); no room limit</extracomment>
        <translation>%1 ölçeğin dışında</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mars at opposition: what you see</source>
        <extracomment>the help window&apos;s document title (the window&apos;s own title is &quot;Mars: help&quot;)</extracomment>
        <translation>Karşı konumda Mars: ne görüyorsunuz</translation>
    </message>
    <message>
        <source>What you see</source>
        <extracomment>the help&apos;s main heading</extracomment>
        <translation>Ne görüyorsunuz</translation>
    </message>
    <message>
        <source>Earth and Mars go round the Sun on circles, in the same plane and the same
direction. Earth, on the inner circle, goes round faster. The program shows
in which direction Mars is seen from Earth, day by day, over the weeks around
&lt;b&gt;opposition&lt;/b&gt;: the day Earth passes between the Sun and Mars.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Dünya ve Mars, Güneş&apos;in çevresinde aynı düzlemde ve aynı yönde çemberler üzerinde
dolanır. İç çemberdeki Dünya daha hızlı dolanır. Program, karşı konum çevresindeki
haftalarda Mars&apos;ın Dünya&apos;dan hangi yönde göründüğünü gün gün gösterir.
&lt;b&gt;Karşı konum&lt;/b&gt;, Dünya&apos;nın Güneş ile Mars arasından geçtiği gündür.</translation>
    </message>
    <message>
        <source>Why Mars turns back: the loop</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Mars neden geri döner: ilmek</translation>
    </message>
    <message>
        <source>The orbits seen from the north, the Sun in the middle: Earth on the inner orbit, Mars on the outer, the line of sight from Earth through Mars, and the orange trail of Mars among the stars turning back.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Kuzeyden görülen yörüngeler, ortada Güneş: iç yörüngede Dünya, dış yörüngede Mars, Dünya&apos;dan Mars üzerinden geçen görüş çizgisi ve Mars&apos;ın yıldızlar arasında geri dönen turuncu izi.</translation>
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
        <translation>Mars çoğu zaman yıldızların arasında &lt;b&gt;doğuya&lt;/b&gt; doğru ilerler (grafikte sağa,
çizimde aşağıya): Güneş&apos;in çevresinde dolanır ve Dünya&apos;dan bakan görüş çizgisi
onu izler. Karşı konum çevresinde iç pistteki Dünya, Mars&apos;ı &lt;b&gt;geçer&lt;/b&gt;; tıpkı
iç kulvardaki hızlı bir koşucunun daha yavaş olanı geçmesi gibi. Geçen Dünya&apos;dan
bakınca Mars geride kalır: görüş çizgisi yaklaşık on hafta boyunca yıldızlara
göre &lt;b&gt;batıya&lt;/b&gt; kayar. Bu &lt;b&gt;geri harekettir&lt;/b&gt;. Mars&apos;ın bundan önce ve sonra
durur göründüğü iki gün &lt;b&gt;durağan noktalardır&lt;/b&gt;. Mars&apos;ın kendisinde hiçbir şey
değişmez: ilmek, hareket eden Dünya&apos;dan görünüştür.</translation>
    </message>
    <message>
        <source>The stars are so far away that the line of sight and the same direction
taken from the Sun (dashed in the drawing) point at the same star: the red
mark on the ring of stars is Mars&apos;s place among them, and the orange trail
is its path since the last &quot;Animate&quot;.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Yıldızlar o kadar uzaktır ki görüş çizgisi ve Güneş&apos;ten alınan aynı yön
(çizimde kesikli) aynı yıldızı gösterir: yıldız halkasındaki kırmızı işaret
Mars&apos;ın yıldızlar arasındaki yeridir, turuncu iz ise son &quot;Oynat&quot;tan bu yana
izlediği yoldur.</translation>
    </message>
    <message>
        <source>The same moment seen from Earth kept at the centre: the Sun and Mars go round it, and Mars traces its loop.</source>
        <extracomment>a picture&apos;s caption in the help, read by screen readers in place of the picture (plain text, no quotes)</extracomment>
        <translation>Aynı an, merkezde tutulan Dünya&apos;dan görülüyor: Güneş ve Mars onun çevresinde dolanır ve Mars ilmeğini çizer.</translation>
    </message>
    <message>
        <source>Seen with Earth kept still at the centre, Mars traces a loop: this is the
same motion, drawn from the north with Earth held still. From Earth one sees
only the &lt;b&gt;direction&lt;/b&gt; of Mars, the red mark on the ring of stars; the loop&apos;s
in and out is Mars&apos;s &lt;b&gt;distance&lt;/b&gt; from Earth, which the sky does not show.</source>
        <extracomment>a paragraph of the help (HTML: keep the &lt;b&gt; tags around the words to remember); the window wraps the lines</extracomment>
        <translation>Dünya merkezde sabit tutulunca Mars bir ilmek çizer: bu, aynı hareketin
Dünya sabit tutularak kuzeyden çizilmiş hâlidir. Dünya&apos;dan yalnızca Mars&apos;ın
&lt;b&gt;yönü&lt;/b&gt; görülür, yıldız halkasındaki kırmızı işaret; ilmeğin içe ve dışa
gidişi Mars&apos;ın Dünya&apos;ya &lt;b&gt;uzaklığıdır&lt;/b&gt;, gökyüzü bunu göstermez.</translation>
    </message>
    <message>
        <source>The numbers</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Sayılar</translation>
    </message>
    <message>
        <source>&lt;b&gt;time=&lt;/b&gt;: the moment shown, in &lt;b&gt;days&lt;/b&gt; from the start of the
span; opposition is in the middle.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;süre=&lt;/b&gt;: gösterilen an, aralığın başından itibaren &lt;b&gt;gün&lt;/b&gt;
olarak; karşı konum ortadadır.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angle=&lt;/b&gt;: the direction in which Mars is seen from Earth, in
&lt;b&gt;degrees&lt;/b&gt;, measured along the orbits&apos; plane from its direction at
opposition; it grows eastwards (to the right). Three decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Açı=&lt;/b&gt;: Mars&apos;ın Dünya&apos;dan görüldüğü yön,
&lt;b&gt;derece&lt;/b&gt; olarak, yörüngelerin düzleminde karşı konumdaki yönünden
ölçülür; doğuya doğru (sağa) büyür. Üç ondalık basamak.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Angular diameter of Mars=&lt;/b&gt;: how large Mars looks, in
&lt;b&gt;degrees&lt;/b&gt; (0.00496 degrees is about 18 seconds of arc); it is largest at
opposition, when Mars is nearest. Five decimals.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Mars açısal çapı=&lt;/b&gt;: Mars&apos;ın ne kadar büyük göründüğü,
&lt;b&gt;derece&lt;/b&gt; olarak (0.00496 derece yaklaşık 18 yay saniyesidir); Mars&apos;ın en yakın
olduğu karşı konumda en büyüktür. Beş ondalık basamak.</translation>
    </message>
    <message>
        <source>On the chart the red bubble marks the &lt;b&gt;angle&lt;/b&gt;; its size stays the
same: how large Mars looks is the number in the third field.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>Grafikte kırmızı kabarcık &lt;b&gt;açıyı&lt;/b&gt; gösterir; boyutu hep aynı
kalır: Mars&apos;ın ne kadar büyük göründüğü üçüncü alandaki sayıdır.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Modelin dışarıda bıraktıkları</translation>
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
        <translation>Yörüngeler tek bir düzlemde çember olarak çizilir, her gezegen sabit hızla
hareket eder. Gerçek yörüngeler birbirine göre biraz eğik elipslerdir: gerçek
Mars kuzeye ve güneye de hareket eder, bu yüzden gökteki yolu bir çizgi değil,
bir ilmek ya da zikzaktır ve gerçek karşı konumlar birinden ötekine boyut ve
tarih bakımından farklıdır (her 15 ya da 17 yılda bir Mars çok daha yaklaşır).
Çizimde yörüngeler ölçeklidir; Güneş&apos;in ve gezegenlerin boyutları ve yıldızların
uzaklığı değildir.</translation>
    </message>
    <message>
        <source>Using the program</source>
        <extracomment>a heading of the help</extracomment>
        <translation>Programın kullanımı</translation>
    </message>
    <message>
        <source>&lt;b&gt;The slider&lt;/b&gt; picks the day: drag it, or use the arrow keys (one
step), Page Up and Page Down, Home and End.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Kaydırıcı&lt;/b&gt; günü seçer: onu sürükleyin ya da ok tuşlarını (bir
adım), Page Up ve Page Down, Home ve End tuşlarını kullanın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animate&lt;/b&gt; (or Enter) runs the slider from start to end.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Oynat&lt;/b&gt; (ya da Enter) kaydırıcıyı baştan sona götürür.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The chart&lt;/b&gt;: drag a rectangle to the right with the left mouse
button to zoom in, to the left to go back; drag with the right button to
move the view.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Grafik&lt;/b&gt;: yakınlaştırmak için farenin sol düğmesiyle sağa doğru bir
dikdörtgen sürükleyin, geri dönmek için sola; görünümü kaydırmak için
sağ düğmeyle sürükleyin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The orbit view&lt;/b&gt; beside the chart: click it or press Ctrl+T to see
it from Earth; double-click it or press Ctrl+O for a large window of its own
with a legend.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>Grafiğin yanındaki &lt;b&gt;yörünge görünümü&lt;/b&gt;: Dünya&apos;dan görmek için tıklayın ya da
Ctrl+T&apos;ye basın; lejantlı büyük ayrı bir pencere için çift tıklayın ya da
Ctrl+O&apos;ya basın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;This help&lt;/b&gt;: F1. Ctrl+Plus and Ctrl+Minus make the text larger and
smaller; Escape closes it.</source>
        <extracomment>an item of a list in the help (HTML: keep the &lt;b&gt; tags); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Bu yardım&lt;/b&gt;: F1. Ctrl+Artı ve Ctrl+Eksi metni büyütür ve
küçültür; Escape kapatır.</translation>
    </message>
    <message>
        <source>Three lessons come with the program; a link opens one in the main window,
as a teacher&apos;s lesson file would:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Mars at opposition&lt;/a&gt; (the program&apos;s own
start), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;two real oppositions, 2027 and
2035&lt;/a&gt; (Mars far from the Sun and near it, beside the model), and
&lt;a href=&quot;lesson:inner-planet&quot;&gt;an inner planet, Venus&lt;/a&gt;.</source>
        <extracomment>a paragraph of the help with links to the lessons that come with the program (HTML: keep each &lt;a href&gt; and its lesson: address as they are; translate the links&apos; words); the window wraps the lines</extracomment>
        <translation>Programla birlikte üç ders gelir; bir bağlantı, bir öğretmenin ders dosyası gibi,
dersi ana pencerede açar:
&lt;a href=&quot;lesson:default-opposition&quot;&gt;Karşı konumda Mars&lt;/a&gt; (programın kendi
başlangıcı), &lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;iki gerçek karşı konum, 2027 ve
2035&lt;/a&gt; (Mars Güneş&apos;ten uzakta ve Güneş&apos;e yakın, modelin yanında) ve
&lt;a href=&quot;lesson:inner-planet&quot;&gt;bir iç gezegen, Venus&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>HelpActivities</name>
    <message>
        <source>Activities</source>
        <extracomment>the activities&apos; heading</extracomment>
        <translation>Etkinlikler</translation>
    </message>
    <message>
        <source>Three short tasks for a lesson. The numbers below are the program&apos;s own,
worked out from the parameters applied, so they stay right when the
parameters change. Each task&apos;s link opens its lesson.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>Bir ders için üç kısa görev. Aşağıdaki sayılar programın kendi sayılarıdır,
uygulanan parametrelerden hesaplanır; bu yüzden parametreler değişince de
doğru kalır. Her görevin bağlantısı kendi dersini açar.</translation>
    </message>
    <message>
        <source>1. Step to the first station: what is Earth doing now?</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>1. Birinci durağan noktaya gidin: Dünya şimdi ne yapıyor?</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; move the slider until &lt;b&gt;time=&lt;/b&gt; shows about %1
(position %2 of the slider; the arrow keys move it one step). On the chart
the bubble stops there and turns back to the left. Now look at the orbit
view.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ne yapmalı:&lt;/b&gt; kaydırıcıyı, &lt;b&gt;süre=&lt;/b&gt; yaklaşık %1 gösterene kadar kaydırın
(kaydırıcının %2. konumu; ok tuşları onu bir adım kaydırır). Grafikte
kabarcık orada durur ve sola geri döner. Şimdi yörünge
görünümüne bakın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; Earth is %3 days before opposition, catching up
with Mars on the inside track. The line of sight from Earth to Mars stops
turning east: Earth&apos;s own motion now turns it west as fast as Mars&apos;s motion
turns it east. Mars goes back for %4 days, to the second station at
time= %5, with opposition in the middle, at time= %6.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Neye bakmalı:&lt;/b&gt; karşı konuma %3 gün var; Dünya iç kulvarda Mars&apos;a
yetişiyor. Dünya&apos;dan Mars&apos;a uzanan görüş çizgisi doğuya dönmeyi bırakır: Dünya&apos;nın
kendi hareketi onu artık Mars&apos;ın hareketinin doğuya döndürdüğü kadar hızlı batıya döndürür. Mars %4 gün boyunca geri gider,
süre= %5 anındaki ikinci durağan noktaya kadar; karşı konum ortada,
süre= %6 anındadır.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Open the lesson: the default opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:default-opposition&quot;&gt;Dersi aç: varsayılan karşı konum&lt;/a&gt;</translation>
    </message>
    <message>
        <source>2. Compare the retrograde arc of the model with the real sky of 2027 and 2035</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>2. Modelin geri hareket yayını 2027 ve 2035 yıllarının gerçek göğüyle karşılaştırın</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, pick the opposition of 2027 in
the &quot;Real sky&quot; list and press &quot;Show&quot;: the orbit window shows the real path
of Mars on the sky below the model&apos;s. Then do the same for the opposition of
2035.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ne yapmalı:&lt;/b&gt; Öğretmen sayfasında &quot;Gök&quot; listesinden 2027 karşı konumunu
seçin ve &quot;Göster&quot; düğmesine basın: yörünge penceresi, modelin yolunun altında Mars&apos;ın
gökteki gerçek yolunu gösterir. Sonra aynısını 2035 karşı konumu için
yapın.</translation>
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
        <translation>&lt;b&gt;Neye bakmalı:&lt;/b&gt; modelin Mars&apos;ı %8 günde %7 derece geri gider.
Gerçek Mars, Güneş&apos;ten uzakken (günöte) %11 karşı konumu çevresinde %10 günde %9 derece,
Güneş&apos;e ve Dünya&apos;ya yakınken (günberi) %14 çevresinde %13 günde %12 derece geri gider
ve bu kez daha büyük görünür: %15 yay saniyesi (uzakken %16). Modelin çemberleri
her karşı konumda aynı ilmeği verir. Gerçek yörüngeler elipstir: Güneş&apos;e yakınken Mars
daha hızlı dolanır, bu yüzden Dünya onu daha kısa sürede geçer ve ilmek daha kısadır.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Open the lesson: an aphelic (2027) and a perihelic (2035) opposition&lt;/a&gt;</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;a href=&quot;lesson:aphelic-and-perihelic&quot;&gt;Dersi aç: bir günöte (2027) ve bir günberi (2035) karşı konumu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>3. Find the synodic period from two loops</source>
        <extracomment>an activity&apos;s heading (%N: numbers the program fills in)</extracomment>
        <translation>3. İki ilmekten sinodik dönemi bulun</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to do:&lt;/b&gt; in supervisor mode, set t_Max to %17 and n_div to
the same number (one day a step), press &quot;Change&quot;, then &quot;Animate&quot;. The slider
now passes two loops. For each loop read &lt;b&gt;time=&lt;/b&gt; at its middle, where
the bubble goes back fastest: that is the opposition. The difference of the
two times is the &lt;b&gt;synodic period&lt;/b&gt;, the time from one opposition to the
next.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Ne yapmalı:&lt;/b&gt; Öğretmen sayfasında t_Max değerini %17, n_div değerini de
aynı sayı yapın (adım başına bir gün), &quot;Değiştir&quot;, sonra &quot;Oynat&quot; düğmesine basın. Kaydırıcı
şimdi iki ilmekten geçer. Her ilmeğin ortasında, kabarcığın en hızlı geri gittiği yerde
&lt;b&gt;süre=&lt;/b&gt; değerini okuyun: orası karşı konumdur. İki sürenin farkı
&lt;b&gt;sinodik dönemdir&lt;/b&gt; (kavuşum dönemi): bir karşı konumdan
bir sonrakine kadar geçen süre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;What to look for:&lt;/b&gt; the oppositions fall at time= %6 and about
time= %18: %19 days apart. Earth gains a whole turn on Mars in that time:
each day it gains w1 - w2 radians (its angular speed less Mars&apos;s), and
2 pi / (w1 - w2) = %19 days.</source>
        <extracomment>a paragraph of the activities (HTML: keep the tags, the &lt;a href&gt; lesson: addresses and every %N, which the program fills with its numbers); the window wraps the lines</extracomment>
        <translation>&lt;b&gt;Neye bakmalı:&lt;/b&gt; karşı konumlar süre= %6 ve yaklaşık
süre= %18 anlarına düşer: aralarında %19 gün var. Dünya bu sürede Mars&apos;a bir tam tur fark atar:
her gün w1 - w2 radyan kazanır (kendi açısal hızı eksi Mars&apos;ınki) ve
2 pi / (w1 - w2) = %19 gün.</translation>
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
        <translation>gün %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angle as its field shows it); no room limit</extracomment>
        <translation>açı %1 derece</translation>
    </message>
    <message>
        <source>angular diameter %1 degrees</source>
        <extracomment>spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit</extracomment>
        <translation>açısal çap %1 derece</translation>
    </message>
    <message>
        <source>Animation ended: %1.</source>
        <extracomment>announced when an animation ends (%1: the moment it ended on, &quot;day 200, angle ...&quot;); no room limit</extracomment>
        <translation>Canlandırma bitti: %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>announced after the slider moved (%1: the moment, &quot;day 64, angle ...&quot;): the sentence&apos;s full stop</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Animation started.</source>
        <extracomment>announced when an animation starts; no room limit</extracomment>
        <translation>Canlandırma başladı.</translation>
    </message>
</context>
<context>
    <name>OrbitLegend</name>
    <message>
        <source>the Sun</source>
        <extracomment>legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)</extracomment>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Earth</source>
        <extracomment>legend of the orbit window, beside a disc: Earth</extracomment>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Earth&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle: Earth&apos;s orbit</extracomment>
        <translation>Dünya yörüngesi</translation>
    </message>
    <message>
        <source>%1&apos;s orbit</source>
        <extracomment>legend of the orbit window, beside a circle (%1: the planet&apos;s name)</extracomment>
        <translation>%1 yörüngesi</translation>
    </message>
    <message>
        <source>line of sight, from Earth through %1</source>
        <extracomment>legend of the orbit window, beside an arrow (%1: the planet&apos;s name)</extracomment>
        <translation>görüş çizgisi, Dünya&apos;dan %1 üzerinden</translation>
    </message>
    <message>
        <source>the same direction from the Sun</source>
        <extracomment>legend of the orbit window, beside a dashed line</extracomment>
        <translation>Güneş&apos;ten aynı yön</translation>
    </message>
    <message>
        <source>%1&apos;s loop round Earth</source>
        <extracomment>legend of the orbit window seen from Earth, beside a line (%1: the planet&apos;s name)</extracomment>
        <translation>%1 gezegeninin Dünya çevresindeki ilmeği</translation>
    </message>
    <message>
        <source>the fixed stars</source>
        <extracomment>legend of the orbit window, beside a dotted circle</extracomment>
        <translation>sabit yıldızlar</translation>
    </message>
    <message>
        <source>%1 among the stars</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (%1: the planet&apos;s name)</extracomment>
        <translation>yıldızlar arasında %1</translation>
    </message>
    <message>
        <source>its trail among the stars</source>
        <extracomment>legend of the orbit window, beside a line on the ring</extracomment>
        <translation>yıldızlar arasındaki izi</translation>
    </message>
    <message>
        <source>angle 0 of the chart</source>
        <extracomment>legend of the orbit window, beside a tick on the ring (&quot;0&quot; is the number, keep it)</extracomment>
        <translation>grafiğin 0 açısı</translation>
    </message>
    <message>
        <source>Not to scale: the sizes of the Sun and the planets, and the stars&apos; distance (they are far beyond the ring). The orbits are to scale.</source>
        <extracomment>below the orbit window&apos;s legend (about 14 em wide, wraps), and the end of the orbit view&apos;s spoken description</extracomment>
        <translation>Ölçekli değil: Güneş&apos;in ve gezegenlerin boyutları ve yıldızların uzaklığı (halkanın çok ötesindedirler). Yörüngeler ölçeklidir.</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>a screen reader&apos;s name of the orbit window&apos;s legend; no room limit</extracomment>
        <translation>lejant</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Language</source>
        <extracomment>The label of the page&apos;s choice of language, beside the form (a few words).</extracomment>
        <translation>Dil</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The error box&apos;s button.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>The box shown while the series is exported (one line).</extracomment>
        <translation>Seri dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The export box&apos;s button that stops it.</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the orbits&apos; window and the help.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>What a screen reader says of the orbits&apos; window.</extracomment>
        <translation>Mars: yörüngeler</translation>
    </message>
    <message>
        <source>orbit view</source>
        <extracomment>What a screen reader says of the orbits&apos; drawing in its window.</extracomment>
        <translation>yörünge görünümü</translation>
    </message>
    <message>
        <source>legend</source>
        <extracomment>What a screen reader says of the list of what the drawing shows.</extracomment>
        <translation>lejant</translation>
    </message>
    <message>
        <source>Mars: help</source>
        <extracomment>What a screen reader says of the help window.</extracomment>
        <translation>Mars: yardım</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>What a screen reader says of the help&apos;s text.</extracomment>
        <translation>Yardım metni</translation>
    </message>
    <message>
        <source>How Mars is seen from Earth around opposition: its retrograde loop, to the last digit.</source>
        <extracomment>The page&apos;s description for search engines and the installed app (one sentence).</extracomment>
        <translation>Mars&apos;ın karşı konum çevresinde Dünya&apos;dan nasıl göründüğü: geri hareket ilmeği, son basamağına kadar.</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The installed app&apos;s name.</extracomment>
        <translation>Karşı konumda Mars</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>the disk is full (%1)</source>
        <extracomment>why a file could not be written (%1: the system&apos;s own words), after &quot;Cannot write &lt;path&gt;: &quot;</extracomment>
        <translation>disk dolu (%1)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>error box text (%1: the file&apos;s path, %2: why); the box adds the full stop</extracomment>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>writing stopped</source>
        <extracomment>why a file could not be written: the export stopped (after &quot;Cannot write &lt;path&gt;: &quot;)</extracomment>
        <translation>yazma durduruldu</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings</source>
        <translation>%1: ayarlar dosyası okunamıyor; olduğu gibi bırakılıyor ve program kendi ayarlarıyla başlıyor</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>On the sky: %1&apos;s real path (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view for another planet&apos;s real sky (%1: its name), one line of about 80 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>Gökte: %1 gezegeninin gerçek yolu (turuncu) ve çembersel model (kırmızı); doğu, ileri hareket, →</translation>
    </message>
    <message>
        <source>The real path of %1 on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %2 real and %3 model positions%4.</source>
        <translation>%1 gezegeninin gökteki gerçek yolu, yatayda boylam, dikeyde enlem, yanında çembersel modelin tutulum üzerindeki yolu; %2 gerçek ve %3 model konumu%4.</translation>
    </message>
    <message>
        <source>As a map: east on the right</source>
        <translation>Harita gibi: doğu sağda</translation>
    </message>
    <message>
        <source>Facing south, northern hemisphere: east on the left</source>
        <translation>Güneye bakarak, kuzey yarım küre: doğu solda</translation>
    </message>
    <message>
        <source>Facing north, southern hemisphere: east on the right, north down</source>
        <translation>Kuzeye bakarak, güney yarım küre: doğu sağda, kuzey aşağıda</translation>
    </message>
    <message>
        <source>Facing south (northern hemisphere): real (orange), circular model (red); east, direct motion, ←</source>
        <translation>Güneye bakarak (kuzey yarım küre): gerçek (turuncu), çembersel model (kırmızı); doğu, ileri hareket, ←</translation>
    </message>
    <message>
        <source>Facing north (southern hemisphere): real (orange), circular model (red); east, direct motion, →; north down</source>
        <translation>Kuzeye bakarak (güney yarım küre): gerçek (turuncu), çembersel model (kırmızı); doğu, ileri hareket, →; kuzey aşağıda</translation>
    </message>
    <message>
        <source> Drawn as seen facing south from the northern hemisphere: east on the left, north up.</source>
        <translation> Kuzey yarım küreden güneye bakınca görüldüğü gibi çizilmiştir: doğu solda, kuzey yukarıda.</translation>
    </message>
    <message>
        <source> Drawn as seen facing north from the southern hemisphere: east on the right, north down.</source>
        <translation> Güney yarım küreden kuzeye bakınca görüldüğü gibi çizilmiştir: doğu sağda, kuzey aşağıda.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>the sky view&apos;s corner: the planet, the constellation it is in</comment>
        <translation>%1, %2 takımyıldızında</translation>
    </message>
    <message>
        <source> %1 is in %2; the stars to magnitude 5 are drawn behind the paths.</source>
        <translation> %1, %2 takımyıldızında; 5. kadire kadar olan yıldızlar yolların arkasında çizilmiştir.</translation>
    </message>
</context>
<context>
    <name>SkyMarks</name>
    <message>
        <source>Jan %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Oca</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Şub</translation>
    </message>
    <message>
        <source>Mar %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Mar</translation>
    </message>
    <message>
        <source>Apr %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Nis</translation>
    </message>
    <message>
        <source>May %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 May</translation>
    </message>
    <message>
        <source>Jun %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Haz</translation>
    </message>
    <message>
        <source>Jul %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Tem</translation>
    </message>
    <message>
        <source>Aug %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Ağu</translation>
    </message>
    <message>
        <source>Sep %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Eyl</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Eki</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Kas</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <extracomment>a short date beside the real path in the sky view (%1: the day of the month), a few characters</extracomment>
        <translation>%1 Ara</translation>
    </message>
    <message>
        <source>station %1</source>
        <extracomment>beside the real path in the sky view where it turns (%1: the date, YYYY-MM-DD)</extracomment>
        <translation>durağan %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Opposition of Mars: %1 UT</source>
        <extracomment>--summary&apos;s first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)</extracomment>
        <translation>Mars&apos;ın karşı konumu: %1 UT</translation>
    </message>
    <message>
        <source>real</source>
        <extracomment>--summary: the head of the column of the real sky&apos;s figures (up to 18 characters)</extracomment>
        <translation>gerçek gök</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>--summary: the head of the column of the model&apos;s figures</extracomment>
        <translation>çembersel model</translation>
    </message>
    <message>
        <source>first station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>birinci durağan nokta</translation>
    </message>
    <message>
        <source>second station</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>ikinci durağan nokta</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>geri hareket, gün</translation>
    </message>
    <message>
        <source>retrograde arc, degrees</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters)</extracomment>
        <translation>geri hareket yayı, derece</translation>
    </message>
    <message>
        <source>diameter at opposition, &quot;</source>
        <extracomment>--summary: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>karşı konumda çap, &quot;</translation>
    </message>
    <message>
        <source>%1 (%2 d)</source>
        <extracomment>--summary: the model&apos;s date of a station and its day counted from opposition (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)</extracomment>
        <translation>%1 (%2 gün)</translation>
    </message>
    <message>
        <source>diameter at conjunction, &quot;</source>
        <extracomment>--summary --planet Mercury or Venus: a line&apos;s label (up to 30 characters; &quot; stands for seconds of arc)</extracomment>
        <translation>kavuşumda çap, &quot;</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <extracomment>error box text for an error of no known kind</extracomment>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>TOrbitWords</name>
    <message>
        <source>Sun
from the north</source>
        <extracomment>top left of the orbit view (the inset is about 180 px wide): two short lines, the view centred on the Sun</extracomment>
        <translation>Güneş
kuzeyden</translation>
    </message>
    <message>
        <source>Earth
from the north</source>
        <extracomment>top left of the orbit view: two short lines, the view centred on Earth</extracomment>
        <translation>Dünya
kuzeyden</translation>
    </message>
    <message>
        <source>orbits to scale;
sizes and stars not</source>
        <extracomment>top right of the orbit view, where there is room (the large window): two short lines</extracomment>
        <translation>yörüngeler ölçekli;
boyutlar, yıldızlar değil</translation>
    </message>
    <message>
        <source>east</source>
        <extracomment>one short word beside an arrow on the ring of stars of the orbit view: the direction east. The drawing is NOT mirrored in a right-to-left language (east is a property of the sky): the arrow still points right</extracomment>
        <translation>doğu</translation>
    </message>
    <message>
        <source>Seen from above the Sun</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from above the Sun); the next part follows</extracomment>
        <translation>Güneş&apos;in üstünden görünüş</translation>
    </message>
    <message>
        <source>Seen from Earth</source>
        <extracomment>a screen reader&apos;s description of the orbit view begins so (seen from Earth); the next part follows</extracomment>
        <translation>Dünya&apos;dan görünüş</translation>
    </message>
    <message>
        <source>: the orbits of Earth and %1.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description when no position is shown (%1: the planet&apos;s name)</extracomment>
        <translation>: Dünya&apos;nın ve %1 gezegeninin yörüngeleri.</translation>
    </message>
    <message numerus="yes">
        <source>: the line of sight from Earth through %3 points at %1 degrees; %2 earlier directions marked on the ring of stars.</source>
        <extracomment>follows &quot;Seen from ...&quot; in the orbit view&apos;s description (%1: the angle as its field shows it, %2: how many earlier directions (the form follows it), %3: the planet&apos;s name)</extracomment>
        <translation>
            <numerusform>: Dünya&apos;dan %3 üzerinden geçen görüş çizgisi %1 dereceyi gösteriyor; yıldız halkasında %2 önceki yön işaretli.</numerusform>
        </translation>
    </message>
    <message>
        <source>an angle off the scale</source>
        <extracomment>stands for the angle in the orbit view&apos;s description when the angle field cannot show it</extracomment>
        <translation>ölçek dışı bir açı</translation>
    </message>
</context>
<context>
    <name>TSkyWords</name>
    <message>
        <source>path of Mars on the sky</source>
        <extracomment>a screen reader&apos;s name of the sky view in the orbit window; no room limit</extracomment>
        <translation>Mars&apos;ın gökteki yolu</translation>
    </message>
    <message>
        <source>The real path of Mars on the sky, longitude across and latitude up, beside the circular model&apos;s path on the ecliptic; %1 real and %2 model positions%3.</source>
        <extracomment>a screen reader&apos;s description of the sky view (%1: real positions, %2: model positions, %3: &quot;; &quot; and each station&apos;s date); no room limit</extracomment>
        <translation>Mars&apos;ın gökteki gerçek yolu, yatayda boylam, dikeyde enlem, yanında çembersel modelin tutulum üzerindeki yolu; %1 gerçek ve %2 model konumu%3.</translation>
    </message>
    <message>
        <source>On the sky: real (orange) and circular model (red); east, direct motion, →</source>
        <extracomment>caption above the sky view in the orbit window, one line of about 80 characters (the arrow points east, to the right: the sky view is NOT mirrored in a right-to-left language, east is a property of the sky)</extracomment>
        <translation>Gökte: gerçek (turuncu) ve çembersel model (kırmızı); doğu, ileri hareket, →</translation>
    </message>
    <message>
        <source>; latitude at %1× the longitude scale</source>
        <extracomment>added to the sky view&apos;s caption when latitude is drawn stretched (%1: how many times, a number)</extracomment>
        <translation>; enlem %1× ölçekte</translation>
    </message>
    <message>
        <source>On the sky: Mars&apos;s real path (orange; the real sky covers Mars only) and %1&apos;s circular model (red); east →</source>
        <extracomment>caption above the sky view when another planet is applied (%1: its name), one line of about 100 characters; the arrow marks east, to the right: the sky view is NOT mirrored in a right-to-left language</extracomment>
        <translation>Gökte: Mars&apos;ın gerçek yolu (turuncu; gerçek gök yalnızca Mars için) ve %1 çembersel modeli (kırmızı); doğu →</translation>
    </message>
    <message>
        <source> The real sky covers Mars only: the real path is Mars&apos;s, not %1&apos;s.</source>
        <extracomment>added to the sky view&apos;s spoken description when another planet is applied (%1: its name); no room limit</extracomment>
        <translation> Gerçek gök yalnızca Mars için: gerçek yol %1 gezegeninin değil, Mars&apos;ındır.</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <extracomment>error box text when the system gives the program no timer (the box adds the full stop)</extracomment>
        <translation>Yeterli zamanlayıcı yok</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>thousand km</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;r1 (thousand km)&quot;</extracomment>
        <translation>bin km</translation>
    </message>
    <message>
        <source>radians per day</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;w1 (radians per day)&quot;</extracomment>
        <translation>rad/gün</translation>
    </message>
    <message>
        <source>days</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;t_0 (days)&quot;</extracomment>
        <translation>gün</translation>
    </message>
    <message>
        <source>steps</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;n_div (steps)&quot; (the number of the slider&apos;s steps)</extracomment>
        <translation>adım</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>a parameter&apos;s unit, after its name in --help: &quot;tetay_min (degrees)&quot;</extracomment>
        <translation>derece</translation>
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
        <translation>Yörüngeler</translation>
    </message>
    <message>
        <source>The path on the sky</source>
        <extracomment>The title of the real sky&apos;s picture (an SVG file&apos;s title).</extracomment>
        <translation>Gökteki yol</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <extracomment>A view&apos;s context menu (supervisor mode): print the worksheet, with a preview first.</extracomment>
        <translation>Çalışma kâğıdını yazdır…</translation>
    </message>
</context>
<context>
    <name>mars::TForm1</name>
    <message>
        <source>Language</source>
        <extracomment>title of the menu of languages (a right click on a page&apos;s free space, or Ctrl+Shift+L)
----------
the accessible name of the menu of languages; no room limit</extracomment>
        <translation>Dil</translation>
    </message>
    <message>
        <source>planet preset</source>
        <extracomment>a screen reader&apos;s name of the planet list on the Supervisor page; no room limit</extracomment>
        <translation>gezegen ön ayarı</translation>
    </message>
    <message>
        <source>Writes the series of the current parameters to a CSV file</source>
        <extracomment>a screen reader&apos;s description of &quot;Export…&quot; on the Supervisor page; no room limit</extracomment>
        <translation>Geçerli parametrelerin serisini bir CSV dosyasına yazar</translation>
    </message>
    <message>
        <source>opposition</source>
        <extracomment>a screen reader&apos;s name of the list of oppositions on the Supervisor page (Mars&apos;s and the outer planets&apos; events); no room limit</extracomment>
        <translation>karşı konum</translation>
    </message>
    <message>
        <source>date of the real sky, YYYY-MM-DD</source>
        <extracomment>a screen reader&apos;s name of the real sky&apos;s date field (keep YYYY-MM-DD: the format typed); no room limit</extracomment>
        <translation>gerçek gökyüzünün tarihi, YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Opens the real sky beside the model, day t_0 on the date</source>
        <extracomment>a screen reader&apos;s description of &quot;Show&quot; on the Supervisor page (t_0 is the parameter&apos;s name); no room limit</extracomment>
        <translation>Gerçek gökyüzünü modelin yanında açar, t_0 günü bu tarihte</translation>
    </message>
    <message>
        <source>Export the series</source>
        <extracomment>title of the file dialog of &quot;Export…&quot; on the Supervisor page</extracomment>
        <translation>Seriyi dışa aktar</translation>
    </message>
    <message>
        <source>mars-series.csv</source>
        <extracomment>the file name the export proposes (keep .csv; letters, digits and - only)</extracomment>
        <translation>mars-seri.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>the file dialog&apos;s filter: keep &quot;(*.csv)&quot;</extracomment>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the series…</source>
        <extracomment>the export&apos;s progress dialog, above its bar (about 40 characters)</extracomment>
        <translation>Seri dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>the export&apos;s progress dialog&apos;s button, about 75 px at 8 pt</extracomment>
        <translation>İptal</translation>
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
        <translation>%1: %2 yay saniyesi, en yakın geçişte %3 AU</translation>
    </message>
    <message>
        <source>closest of its cycle</source>
        <extracomment>The mark of the closest event of its cycle in the real sky&apos;s list (for Mars the perihelic oppositions).</extracomment>
        <translation>döngüsünün en yakını</translation>
    </message>
    <message>
        <source>%1; the closest of its cycle</source>
        <extracomment>Added to what a screen reader says of a row of the real sky&apos;s list (%1) for the closest of its cycle.</extracomment>
        <translation>%1; döngüsünün en yakını</translation>
    </message>
    <message>
        <source>inferior conjunction</source>
        <extracomment>a screen reader&apos;s name of the list of events on the Supervisor page when the planet is an inner one (Mercury, Venus); no room limit</extracomment>
        <translation>iç kavuşum</translation>
    </message>
    <message>
        <source>date</source>
        <extracomment>Headers of the real sky&apos;s list of oppositions (its popup&apos;s columns): the date, the planet&apos;s apparent diameter and distance at closest approach, and a mark; short.</extracomment>
        <translation>tarih</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>çap</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>uzaklık</translation>
    </message>
    <message>
        <source>closest</source>
        <translation>en yakın</translation>
    </message>
    <message>
        <source>Open lesson…</source>
        <extracomment>Supervisor page button (95 px wide): opens a lesson file.</extracomment>
        <translation>Ders aç…</translation>
    </message>
    <message>
        <source>Save lesson…</source>
        <extracomment>Supervisor page button (95 px wide): saves the page&apos;s settings as a lesson file.</extracomment>
        <translation>Ders kaydet…</translation>
    </message>
    <message>
        <source>Opens a lesson file and applies it (Ctrl+Shift+O)</source>
        <extracomment>What a screen reader hears of &quot;Open lesson…&quot;.</extracomment>
        <translation>Bir ders dosyasını açar ve uygular (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Saves this page&apos;s settings as a lesson file (Ctrl+S)</source>
        <extracomment>What a screen reader hears of &quot;Save lesson…&quot;.</extracomment>
        <translation>Bu sayfanın ayarlarını ders dosyası olarak kaydeder (Ctrl+S)</translation>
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
        <translation>Dersi kaydet</translation>
    </message>
    <message>
        <source>Lesson files (*.mars)</source>
        <extracomment>The file dialog&apos;s filter for lesson files.</extracomment>
        <translation>Ders dosyaları (*.mars)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <extracomment>The title of the file dialog that opens a lesson.</extracomment>
        <translation>Ders aç</translation>
    </message>
    <message>
        <source>Keep the trace of the animation</source>
        <extracomment>The chart&apos;s menu (a right click on it), a check item: the bubbles of the last animation stay on the chart</extracomment>
        <translation>Canlandırmanın izini koru</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <extracomment>The title of the worksheet&apos;s print preview.</extracomment>
        <translation>Çalışma kâğıdını yazdır</translation>
    </message>
</context>
<context>
    <name>mars::THelpWindow</name>
    <message>
        <source>Mars: help</source>
        <extracomment>the help window&apos;s title</extracomment>
        <translation>Mars: yardım</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>a screen reader&apos;s name of the help window; no room limit</extracomment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>a screen reader&apos;s name of the help&apos;s text; no room limit</extracomment>
        <translation>Yardım metni</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitView</name>
    <message>
        <source>orbit view</source>
        <extracomment>a screen reader&apos;s name of the orbit view; no room limit</extracomment>
        <translation>yörünge görünümü</translation>
    </message>
</context>
<context>
    <name>mars::TOrbitWindows</name>
    <message>
        <source>Mars: the orbits</source>
        <extracomment>the orbit window&apos;s title</extracomment>
        <translation>Mars: yörüngeler</translation>
    </message>
</context>
<context>
    <name>mars::TSkyPathView</name>
    <message>
        <source>path of %1 on the sky</source>
        <extracomment>The sky view&apos;s accessible name, for a planet other than Mars (%1).</extracomment>
        <translation>%1 gezegeninin gökteki yolu</translation>
    </message>
</context>
<context>
    <name>mars::Worksheet</name>
    <message>
        <source>%1 d</source>
        <extracomment>Days on the worksheet&apos;s table: %1 a number of days.</extracomment>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>Mars at opposition</source>
        <extracomment>The worksheet&apos;s title when the lesson gives none.</extracomment>
        <translation>Karşı konumda Mars</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>The worksheet&apos;s date line: %1 the date it is printed on.</extracomment>
        <translation>Basım tarihi: %1</translation>
    </message>
    <message>
        <source>Real sky from %1</source>
        <extracomment>After the printed date: %1 the real sky&apos;s date (day t_0).</extracomment>
        <translation>Gerçek gök: t_0 günü %1</translation>
    </message>
    <message>
        <source>Moment shown: %1</source>
        <extracomment>The worksheet&apos;s line on the moment the views show: %1 time, angle and diameter as the fields say them.</extracomment>
        <translation>Gösterilen an: %1</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>The retrograde loop</source>
        <translation>Geri hareket ilmeği</translation>
    </message>
    <message>
        <source>circular model</source>
        <extracomment>Column heads of the worksheet&apos;s table: the model&apos;s figures, and the real sky&apos;s.</extracomment>
        <translation>çembersel model</translation>
    </message>
    <message>
        <source>real sky</source>
        <translation>gerçek gök</translation>
    </message>
    <message>
        <source>first station (days from opposition)</source>
        <extracomment>Rows of the worksheet&apos;s table.</extracomment>
        <translation>birinci durağan nokta (karşı konumdan gün)</translation>
    </message>
    <message>
        <source>second station</source>
        <translation>ikinci durağan nokta</translation>
    </message>
    <message>
        <source>retrograde, days</source>
        <translation>geri hareket, gün</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>retrograde arc</source>
        <translation>geri hareket yayı</translation>
    </message>
</context>
<context>
    <name>tk::Picture</name>
    <message>
        <source>this build writes no SVG</source>
        <translation>bu sürüm SVG yazamaz</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <extracomment>The file filters of the Save picture dialog.</extracomment>
        <translation>SVG resimleri (*.svg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>The title of the Save picture dialog.</extracomment>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>A view&apos;s context menu: save the view as a PNG or SVG file.</extracomment>
        <translation>Resmi kaydet…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>A view&apos;s context menu: put the view&apos;s picture on the clipboard.</extracomment>
        <translation>Resmi kopyala</translation>
    </message>
</context>
<context>
    <name>tk::TChart</name>
    <message>
        <source>No points</source>
        <extracomment>a screen reader&apos;s description of a chart without points; no room limit</extracomment>
        <translation>Nokta yok</translation>
    </message>
    <message>
        <source>Points at %1</source>
        <extracomment>a screen reader&apos;s description of a chart&apos;s points (%1: their values, separated by commas); no room limit</extracomment>
        <translation>Noktalar: %1</translation>
    </message>
</context>
</TS>
