<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Domovská stránka</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Příručka</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Exportuje se %n řádek...</numerusform>
            <numerusform>Exportují se %n řádky...</numerusform>
            <numerusform>Exportuje se %n řádků...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportovat výsledky</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>Dotaz nelze přečíst: obsahuje příliš mnoho různých znaků</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>Regulární výraz &quot;%1&quot; není platný: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>Logický dotaz není správně sestaven: výrazy se spojují slovy &quot;and&quot; nebo &quot;or&quot;, &quot;not&quot; stojí před výrazem a závorky jsou v párech</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>Dotaz je příliš velký na vyhodnocení (výrazů: %1, operátorů a závorek: %2): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v z %m souborů</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bajtů)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Vlastnosti – %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Tato položka už neexistuje.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Cíl odkazu:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Vytvořeno:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Změněno:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Poslední přístup:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Oprávnění:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Vlastník:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Vlastnosti %n položky</numerusform>
            <numerusform>Vlastnosti %n položek</numerusform>
            <numerusform>Vlastnosti %n položek</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>už neexistuje</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Položky:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Více složek</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; soubory: %2, složky: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (počítá se...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Název souboru: název nemůže obsahovat &quot;/&quot;; složku zadejte do pole &quot;Ve složce&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Název souboru: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>V obsahu: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>Ve složce: &quot;%1&quot; není úplná cesta; cesta ke složce začíná znakem &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>Ve složce: složku &quot;%1&quot; nelze prozkoumat: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>Ve složce: složka &quot;%1&quot; neexistuje (dvojitá uvozovka bez své dvojice spojí složky za ní do jedné)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>Ve složce: složka &quot;%1&quot; neexistuje</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>Ve složce: &quot;%1&quot; není složka</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>Ve složce: složka &quot;%1&quot; je vynechána vyloučením &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>V obsahu: uvozovky nevytvářejí frázi; mezery v ní zapište jako &quot;\ &quot;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>Ve složce: složka &quot;%1&quot; je vynechána vyloučenou cestou &quot;%2&quot; z možností</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Název nesmí být prázdný, &quot;.&quot; ani &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Název nesmí obsahovat &quot;/&quot; ani znak NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; již existuje.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; nelze přejmenovat na &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Řazení podle %1: čtení podrobností každého souboru...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Řazení podle %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Hledání souborů s právem spuštění...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Výběr souborů kategorie...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Poslední přístup</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Shody</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Opravdu chcete seřadit %1 položek?
Shromáždění údajů a řazení může trvat několik minut.</translation>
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
        <translation>Vše</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Spustitelný</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Hudba</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úprav&amp;y</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>N&amp;ástroje</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Rychlé hledání</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Nové hledání</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Zavřít kartu</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>&amp;Exportovat výsledky...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyjmou&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;dstranit</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Kopírovat &amp;název</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Kopírovat ú&amp;plný název</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Kopírovat &amp;cestu</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Kopírovat &amp;cestu</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>&amp;Rychlé hledání</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>Parametry &amp;hledání</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Panel &amp;filtrů</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Další karta</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Př&amp;edchozí karta</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Příručka</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Duplikovat hledání</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Obnovit okno</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nové hledání</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Index: vypnut</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Index: připraven</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Index: aktualizace...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 stále běží.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Hodnoty oddělené čárkami</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Dočasnou složku nelze bezpečně použít: %1.
Převedené dokumenty se při tomto spuštění ukládají do %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádná)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: počet objektů %2</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Výsledky nelze zapsat do %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Přej&amp;menovat</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Přejít do pole &amp;vyhledávání</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Přejít na vý&amp;sledky</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Bez indexu prochází hledání složku zadanou v poli „Ve složce“, jinak vaši domovskou složku.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln objekt</numerusform>
            <numerusform>%1: %Ln objekty</numerusform>
            <numerusform>%1: %Ln objektů</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Přejít do pole &amp;vyhledávání</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Parametry hledání</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Váš uživatel není správce (není ve skupině sudo, wheel ani admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>Dotaz na heslo správce byl odmítnut.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Na heslo správce se nelze zeptat: pkexec není nainstalován.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Na heslo správce se nepodařilo zeptat: neběží žádný ověřovací agent, nebo to systém nedovoluje.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Zobrazeno je jen prvních %1 shod.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>Další %n není zobrazena.</numerusform>
            <numerusform>Další %n nejsou zobrazeny.</numerusform>
            <numerusform>Dalších %n není zobrazeno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Zadejte složku pro databázi souborů.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Cesta k databázi souborů musí být úplná a začínat znakem „/“: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Cesta k databázi souborů vede k souboru, ne ke složce: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexování</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Obsluha souborů</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>Indexování není k dispozici, když %1 běží bez oprávnění správce.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, pevný</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, vyměnitelný</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexováno</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Neindexováno</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizace...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Opravdu chcete vymazat historii hledání?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>Nastavení „Spouštět při startu systému“ nelze změnit: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Položku místní nabídky složek nelze změnit: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Položku místní nabídky složek nelze změnit.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>Položka místní nabídky složek nebyla změněna: program nelze spustit s oprávněními správce.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">Nastavení „Přeskočit výzvu Řízení uživatelských účtů“ nelze změnit: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>Stará databáze souborů v %1 byla ponechána, protože se právě aktualizuje index.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Hledat pomocí %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>Pravidlo, které přeskakuje dotaz na heslo správce, nelze změnit: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Dokud se dotaz na heslo správce přeskakuje, může kterýkoli program, který spustíte, spustit %1 s právy správce bez hesla, a %1 může číst každý soubor v tomto počítači, včetně souborů ostatních uživatelů.

Přeskočit dotaz na heslo správce?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Seznam filtrů IFilter nainstalovaných v tomto počítači.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32bitové</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64bitové</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Přípona</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Název obslužné rutiny</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Textové filtry, které používá hledání v obsahu, podle přípony souboru. Zrušením zaškrtnutí příponu vynecháte; kliknutím pravým tlačítkem na seznam zakážete nebo povolíte celý filtr.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Spouštět při startu systému</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Běžet na pozadí</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Začlenit do místní nabídky složek</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Přeskočit výzvu Řízení uživatelských účtů</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Při ukončení uložit hledání ve všech kartách</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Vymazat historii hledání</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Přeskočit dotaz na heslo správce</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Dokud je tato možnost zapnutá, může indexer bez hesla spustit kterýkoli program, který spustíte, a indexer čte obsah každého souboru.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Cesta k databázi souborů:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Znovu vytvořit</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Automaticky indexovat nové pevné jednotky</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Automaticky indexovat nové vyměnitelné jednotky</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Indexovat tyto místní jednotky:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Počet objektů</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Vyloučené cesty:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Zakázat filtr</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Povolit filtry</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Tento filtr je zakázaný. Chcete-li ho znovu použít, klikněte pravým tlačítkem na seznam a zvolte ho v podnabídce „Povolit filtry“.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (zakázáno)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Filtr prostého textu</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Filtr Office Open XML</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>Filtr OpenDocument</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Hledání v obsahu</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Automaticky rozpoznat kódování souborů bez BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Automaticky rozpoznat binární soubory a vynechat je z hledání v obsahu</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Použít vestavěný převodník PDF</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Zavřít ostatní karty</translation>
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
        <translation>Otevřít umístění souboru</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Kopírovat úplný název</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyjmou&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;dstranit</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Vlastnosti</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Opravdu chcete přesunout „%1“ do koše?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Opravdu chcete přesunout %n položku do koše?</numerusform>
            <numerusform>Opravdu chcete přesunout tyto %n položky do koše?</numerusform>
            <numerusform>Opravdu chcete přesunout těchto %n položek do koše?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Přesunout do koše</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Nelze přesunout do koše:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Žádný správce souborů nemohl zobrazit %1 a nepodařilo se otevřít ani jeho složku.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Přej&amp;menovat</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Typ výrazu:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Podřetězec</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Celé slovo</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulární výraz</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logický výraz</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Velká/malá písmena</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>Ve složce</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Včetně podsložek</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>V obsahu</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Rozsah:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Změněno mezi</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Rozsah velikosti</translation>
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
        <translation>Zobrazit pokročilé možnosti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>Minimální velikost není číslo.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>Minimální velikost nemůže být záporná.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>Maximální velikost není číslo.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>Maximální velikost nemůže být záporná.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Vybrat hledaný text</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Vybrat názvy souborů</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Zahrnout názvy souborů:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Vyloučit názvy souborů:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Zde můžete zadat, jaké názvy souborů se mají hledat.
• Každý název souboru zadejte na samostatný řádek.
• Název souboru vyhovuje, pokud odpovídá alespoň jednomu výrazu v seznamu zahrnutých a žádnému výrazu v seznamu vyloučených.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Vybrat hledaný text</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Zde můžete zadat, jaký text se má hledat v obsahu souborů.
• Každý text zadejte na samostatný řádek.
• Soubor vyhovuje, pokud jeho řádek odpovídá alespoň jednomu výrazu v seznamu zahrnutých a žádnému výrazu v seznamu vyloučených.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Zahrnout text:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Vyloučit text:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Vybrat složky</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Zahrnuté složky:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Vyloučené složky:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Zde můžete zadat, ve kterých složkách se má hledat.
• Cestu ke každé složce zadejte na samostatný řádek.
• Soubor vyhovuje, pokud leží v některé ze zahrnutých složek a v žádné z vyloučených.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>Regulární výraz &quot;%1&quot; nelze hledat v obsahu souborů</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>Regulární výraz &quot;%1&quot; nelze hledat v obsahu souborů: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Podřetězec</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Celé slovo</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulární výraz</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logický výraz</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Velká/malá písmena</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Shody</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Hledání...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Nalezeno objektů: %1 za %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zalamovat řádky</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Celý řádek</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nové hledání</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Soubor je delší: zobrazuje se jen prvních %1 MiB.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Hledání odmítnuto: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Prohledává se vaše domovská složka (index je vypnutý)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Zrušeno: nalezen %n objekt za %1 s</numerusform>
            <numerusform>Zrušeno: nalezeny %n objekty za %1 s</numerusform>
            <numerusform>Zrušeno: nalezeno %n objektů za %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Nalezen %n objekt ve vaší domovské složce za %1 s (index je vypnutý)</numerusform>
            <numerusform>Nalezeny %n objekty ve vaší domovské složce za %1 s (index je vypnutý)</numerusform>
            <numerusform>Nalezeno %n objektů ve vaší domovské složce za %1 s (index je vypnutý)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Nalezen %n objekt za %1 s</numerusform>
            <numerusform>Nalezeny %n objekty za %1 s</numerusform>
            <numerusform>Nalezeno %n objektů za %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Soubor je delší: zobrazuje se jen první %n MiB.</numerusform>
            <numerusform>Soubor je delší: zobrazují se jen první %n MiB.</numerusform>
            <numerusform>Soubor je delší: zobrazuje se jen prvních %n MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n soubor nešlo prohledat celý</numerusform>
            <numerusform>%1; %n soubory nešlo prohledat celé</numerusform>
            <numerusform>%1; %n souborů nešlo prohledat celých</numerusform>
        </translation>
    </message>
</context>
</TS>
