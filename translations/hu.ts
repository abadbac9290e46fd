<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Köszönetnyilvánítás</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Honlap</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>A kézikönyv</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>%n sor exportálása...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Találatok exportálása</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>A lekérdezés nem olvasható: túl sok különböző karaktert tartalmaz</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>A(z) &quot;%1&quot; reguláris kifejezés érvénytelen: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>A logikai lekérdezés hibás: a kifejezéseket &quot;and&quot; vagy &quot;or&quot; köti össze, a &quot;not&quot; egy kifejezés előtt áll, a zárójelek pedig párosak</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>A lekérdezés túl nagy a kiértékeléshez (%1 kifejezés, %2 operátor és zárójel): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v / %m fájl</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bájt)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 tulajdonságai</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Ez az elem már nem létezik.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Hely:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Hivatkozás célja:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Létrehozva:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Módosítva:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Utolsó hozzáférés:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Jogosultságok:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Tulajdonos:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Csoport:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>%n elem tulajdonságai</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Jogosultságok</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Tulajdonos</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>már nem létezik</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elemek:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Több mappa</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; fájlok: %2, mappák: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (számolás...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Fájlnév: A név nem tartalmazhat &quot;/&quot; jelet; a mappát a &quot;Mappában&quot; mezőben adja meg</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Fájlnév: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>Tartalomban: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>Mappában: &quot;%1&quot; nem teljes elérési út; egy mappa útvonala &quot;/&quot; jellel kezdődik</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>Mappában: A(z) &quot;%1&quot; mappa nem vizsgálható: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>Mappában: A(z) &quot;%1&quot; mappa nem létezik (a pár nélküli idézőjel egybe vonja az utána következő mappákat)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>Mappában: A(z) &quot;%1&quot; mappa nem létezik</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>Mappában: &quot;%1&quot; nem mappa</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>Mappában: A(z) &quot;%1&quot; mappát kihagyja a(z) &quot;!%2&quot; kizárás</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>Tartalomban: Az idézőjelek nem alkotnak kifejezést; a szóközeit írja &quot;\ &quot; alakban: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>Mappában: A(z) &quot;%1&quot; mappát kihagyja a beállítások &quot;%2&quot; kizárt elérési útja</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>A név nem lehet üres, &quot;.&quot; vagy &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>A név nem tartalmazhat &quot;/&quot; vagy NUL karaktert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; már létezik.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; nem nevezhető át erre: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Rendezés %1 szerint: minden fájl adatainak beolvasása...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Rendezés %1 szerint...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Futtatási joggal rendelkező fájlok keresése...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>A kategória fájljainak kiválasztása...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Utolsó hozzáférés</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Találatok</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Biztosan rendezni szeretne %1 elemet?
Az adatok összegyűjtése és a rendezés több percig is tarthat.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentum</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Futtatható</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Zene</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eszközök</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>N&amp;yelv</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Azonnali keresés</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>Ú&amp;j keresés</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Lap &amp;bezárása</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>Eredmények &amp;exportálása...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Ö&amp;sszes kijelölése</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>&amp;Név másolása</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Teljes né&amp;v másolása</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Elérési &amp;út másolása</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Elérési &amp;út másolása</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Eszköztár</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>&amp;Azonnali keresés</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>Keresési &amp;paraméterek</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>&amp;Szűrősáv</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Következő lap</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Elő&amp;ző lap</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Kézikönyv</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Keresés megkettőzése</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Ablak visszaállítása</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Új keresés</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Index: kikapcsolva</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Index: kész</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Index: frissítés...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>A(z) %1 továbbra is fut.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Vesszővel tagolt</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Az ideiglenes mappa nem használható biztonságosan: %1.
Az átalakított dokumentumok ebben a futásban ide kerülnek: %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: %2 objektum</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Az eredményeket nem sikerült ide írni: %1
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Átnevezés</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Ugrás a kereső&amp;mezőre</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Ugrás a &amp;találatokra</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Index nélkül a keresés a „Mappában” mezőben megadott mappát járja be, ennek hiányában a saját mappáját.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln objektum</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Ugrás a kereső&amp;mezőre</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Keresési paraméterek</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>A felhasználója nem rendszergazda (nem tagja a sudo, wheel vagy admin csoportnak).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>A rendszergazdai jelszó kérését elutasították.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>A rendszergazdai jelszót nem lehet bekérni: a pkexec nincs telepítve.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>A rendszergazdai jelszót nem sikerült bekérni: nem fut hitelesítési ügynök, vagy a rendszer nem engedi.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Csak az első %1 találat látható.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>További %n nem látható.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Adja meg a fájladatbázis mappáját.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>A fájladatbázis elérési útjának teljesnek kell lennie, „/” jellel kezdődve: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>A fájladatbázis elérési útja fájlra mutat, nem mappára: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexelés</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Fájlkezelők</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>Az indexelés nem érhető el, ha a(z) %1 rendszergazdai jogok nélkül fut.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, rögzített</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, cserélhető</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexelve</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Nincs indexelve</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Biztosan törli a keresési előzményeket?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>A(z) „Indítás a rendszer indulásakor” beállítás nem módosítható: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>A mappák helyi menüjének bejegyzése nem módosítható: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>A mappák helyi menüjének bejegyzése nem módosítható.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>A mappák helyi menüjének bejegyzése nem módosult: a program nem indítható el rendszergazdai jogokkal.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">A(z) „A Felhasználói fiókok felügyelete kérdés kihagyása” beállítás nem módosítható: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>A(z) %1 helyen lévő régi fájladatbázis megmaradt, mert az index frissítése folyamatban van.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Keresés a(z) %1 programmal...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>A rendszergazdai jelszó kérését kihagyó szabály nem módosítható: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Amíg a rendszergazdai jelszó kérése ki van hagyva, bármely program, amelyet futtat, jelszó nélkül, rendszergazdai jogokkal indíthatja el a(z) %1 programot, és a(z) %1 a számítógép minden fájlját olvashatja, a többi felhasználó fájljait is.

Kihagyja a rendszergazdai jelszó kérését?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">A számítógépre telepített IFilterek listája.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bites</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 bites</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Kiterjesztés</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Kezelő neve</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>A tartalomkeresés által használt szövegszűrők fájlkiterjesztés szerint. Egy kiterjesztés kihagyásához törölje a jelölését; egy teljes szűrő letiltásához vagy engedélyezéséhez kattintson jobb gombbal a listára.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Indítás a rendszer indulásakor</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Futás a háttérben</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Beépülés a mappák helyi menüjébe</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">A Felhasználói fiókok felügyelete kérdés kihagyása</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Kilépéskor az összes lap keresésének mentése</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Keresési előzmények törlése</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>A rendszergazdai jelszó kérésének kihagyása</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Amíg ez be van kapcsolva, bármely program, amelyet futtat, jelszó nélkül elindíthatja az indexelőt, és az indexelő minden fájl tartalmát olvassa.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Fájladatbázis elérési útja:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Újraépítés</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Új rögzített meghajtók automatikus indexelése</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Új cserélhető meghajtók automatikus indexelése</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>A következő helyi meghajtók indexelése:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Objektumok száma</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Kizárt elérési utak:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Szűrő letiltása</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Szűrők engedélyezése</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Ez a szűrő le van tiltva. Az újbóli használatához kattintson jobb gombbal a listára, és válassza ki a „Szűrők engedélyezése” alatt.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (letiltva)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Egyszerű szöveg szűrő</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Office Open XML szűrő</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>OpenDocument szűrő</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Keresés a tartalomban</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>BOM nélküli fájlok kódolásának automatikus felismerése</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Bináris fájlok automatikus felismerése és kihagyása a tartalomkeresésből</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Beépített PDF-átalakító használata</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Új lap</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Megkettőzés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Többi lap bezárása</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Fájl helyének megnyitása</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Teljes név másolása</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Meg&amp;nyitás</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>T&amp;ulajdonságok</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Biztosan a Kukába helyezi ezt: „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Biztosan a Kukába helyezi ezt a(z) %n elemet?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Áthelyezés a Kukába</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Nem sikerült a Kukába helyezni:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Egy fájlkezelő sem tudta megjeleníteni ezt: %1, és a mappáját sem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Átnevezés</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Kifejezés típusa:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Részszöveg</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Teljes szó</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Reguláris kifejezés</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logikai</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Kis-/nagybetű-érzékeny</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>Mappában</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Almappákkal együtt</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>Tartalomban</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Hatókör:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Módosítás ideje</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Mérettartomány</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Speciális beállítások megjelenítése</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>A minimális méret nem szám.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>A minimális méret nem lehet negatív.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>A maximális méret nem szám.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>A maximális méret nem lehet negatív.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Tartalomszöveg kiválasztása</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Fájlnevek kiválasztása</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Felveendő fájlnevek:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Kizárandó fájlnevek:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Itt adhatja meg, milyen fájlneveket keressen a program.
• Minden fájlnevet külön sorba írjon.
• Egy fájlnév akkor felel meg, ha legalább egy kifejezésre illeszkedik a felveendők listájából, és egyikre sem a kizárandók listájából.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Tartalomszöveg kiválasztása</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Itt adhatja meg, milyen szöveget keressen a program a fájlok tartalmában.
• Minden szöveget külön sorba írjon.
• Egy fájl akkor felel meg, ha egy sora legalább egy kifejezésre illeszkedik a felveendők listájából, és egyikre sem a kizárandók listájából.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Felveendő szöveg:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Kizárandó szöveg:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Mappák kiválasztása</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Felveendő mappák:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Kizárandó mappák:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Itt adhatja meg, mely mappákban keressen a program.
• Minden mappa elérési útját külön sorba írja.
• Egy fájl akkor felel meg, ha valamelyik felveendő mappában van, és egyik kizárandó mappában sincs.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>A(z) &quot;%1&quot; reguláris kifejezés nem kereshető a fájlok tartalmában</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>A(z) &quot;%1&quot; reguláris kifejezés nem kereshető a fájlok tartalmában: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Részszöveg</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Teljes szó</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Reguláris kifejezés</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logikai</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Kis-/nagybetű-érzékeny</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Találatok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Találatok: %1 objektum, %2 mp alatt</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Sortörés</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Teljes sor</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Új keresés</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">A fájl hosszabb: csak az első %1 MiB látható.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>A keresés elutasítva: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Keresés a saját mappában (az index ki van kapcsolva)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Megszakítva: %n objektum, %1 mp alatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Találatok a saját mappában: %n objektum, %1 mp alatt (az index ki van kapcsolva)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Találatok: %n objektum, %1 mp alatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>A fájl hosszabb: csak az első %n MiB látható.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n fájlt nem sikerült teljesen átkeresni</numerusform>
        </translation>
    </message>
</context>
</TS>
