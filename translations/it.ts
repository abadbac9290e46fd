<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Il manuale</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Esportazione di %n riga...</numerusform>
            <numerusform>Esportazione di %n righe...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Esporta risultati</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>Impossibile leggere la query: contiene troppi caratteri diversi</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>L&apos;espressione regolare &quot;%1&quot; non è valida: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>La query booleana non è ben formata: i termini sono uniti da &quot;and&quot; o &quot;or&quot;, &quot;not&quot; precede un termine e le parentesi vanno in coppia</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>La query è troppo grande per essere valutata (%1 termini, %2 operatori e parentesi): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v di %m file</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Proprietà di %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Questo elemento non esiste più.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Destinazione del collegamento:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creato:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Ultimo accesso:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permessi:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Proprietà di %n elemento</numerusform>
            <numerusform>Proprietà di %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Più cartelle</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; file: %2, cartelle: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (conteggio in corso...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Nome file: un nome non può contenere &quot;/&quot;; indicare la cartella in &quot;Nella cartella&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nome file: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>Nel contenuto: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>Nella cartella: &quot;%1&quot; non è un percorso completo; il percorso di una cartella inizia con &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>Nella cartella: impossibile esaminare la cartella &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>Nella cartella: la cartella &quot;%1&quot; non esiste (una virgoletta doppia senza la sua compagna unisce in una sola le cartelle che la seguono)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>Nella cartella: la cartella &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>Nella cartella: &quot;%1&quot; non è una cartella</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>Nella cartella: la cartella &quot;%1&quot; è esclusa dall&apos;esclusione &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>Nel contenuto: le virgolette non formano una frase; scrivere i suoi spazi come &quot;\ &quot;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>Nella cartella: la cartella &quot;%1&quot; è esclusa dal percorso escluso &quot;%2&quot; delle opzioni</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nome non può essere vuoto, &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Un nome non può contenere &quot;/&quot; o un carattere NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; esiste già.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>Impossibile rinominare &quot;%1&quot; in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Ordinamento per %1: lettura dei dettagli di ogni file...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Ordinamento per %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Ricerca dei file con permesso di esecuzione...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Selezione dei file della categoria...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Corrispondenze</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Ordinare davvero %1 elementi?
La raccolta dei dati e l&apos;ordinamento potrebbero richiedere diversi minuti.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>programma</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Eseguibile</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Ricerca istantanea</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Nuova ricerca</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Chiudi scheda</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>Es&amp;porta risultati...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Copia &amp;nome</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Copia nome com&amp;pleto</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Copia pe&amp;rcorso</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Copia pe&amp;rcorso</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>Ricerca &amp;istantanea</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>&amp;Parametri di ricerca</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Barra dei &amp;filtri</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>Scheda s&amp;uccessiva</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Scheda pr&amp;ecedente</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Duplica ricerca</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Ripristina finestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nuova ricerca</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Indice: disattivato</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Indice: pronto</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Indice: aggiornamento...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 è ancora in esecuzione.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Separato da virgole</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>La cartella temporanea non può essere usata in modo sicuro: %1.
I documenti convertiti vanno in %2 per questa esecuzione.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: %2 oggetti</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Non è stato possibile scrivere i risultati in %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Rin&amp;omina</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Vai al &amp;campo di ricerca</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Vai ai &amp;risultati</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Senza l&apos;indice, una ricerca percorre la cartella indicata in «Nella cartella», altrimenti la cartella personale.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln oggetto</numerusform>
            <numerusform>%1: %Ln oggetti</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Vai al &amp;campo di ricerca</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Parametri di ricerca</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Il tuo utente non è un amministratore (non appartiene al gruppo sudo, wheel o admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>La richiesta della password di amministratore è stata rifiutata.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Non è possibile chiedere la password di amministratore: pkexec non è installato.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Non è stato possibile chiedere la password di amministratore: nessun agente di autenticazione è in esecuzione, oppure il sistema non lo consente.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Sono mostrate solo le prime %1 corrispondenze.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>Altra %n non è mostrata.</numerusform>
            <numerusform>Altre %n non sono mostrate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Indicare la cartella del database dei file.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Il percorso del database dei file deve essere completo e iniziare con «/»: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Il percorso del database dei file indica un file, non una cartella: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indicizzazione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Gestori di file</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>L&apos;indicizzazione non è disponibile quando %1 è in esecuzione senza permessi di amministratore.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, fisso</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, rimovibile</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indicizzata</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Non indicizzata</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Cancellare davvero la cronologia delle ricerche?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>Impossibile modificare «Avvia all&apos;avvio del sistema»: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Impossibile modificare la voce del menu contestuale delle cartelle: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Impossibile modificare la voce del menu contestuale delle cartelle.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>La voce del menu contestuale delle cartelle non è stata modificata: impossibile avviare il programma con i permessi di amministratore.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">Impossibile modificare «Ignora la richiesta di Controllo dell&apos;account utente»: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>Il vecchio database dei file in %1 è stato lasciato dov&apos;era, perché l&apos;indice è in fase di aggiornamento.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Cerca con %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>Impossibile modificare la regola che salta la richiesta della password di amministratore: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Finché la richiesta della password di amministratore viene saltata, qualsiasi programma eseguito può avviare %1 con i diritti di amministratore senza password, e %1 può leggere ogni file di questo computer, compresi quelli degli altri utenti.

Saltare la richiesta della password di amministratore?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Elenco degli IFilter installati su questo computer.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Nome del gestore</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Filtri di testo usati dalla ricerca nel contenuto, per estensione di file. Deseleziona un&apos;estensione per escluderla; fai clic destro sull&apos;elenco per disattivare o attivare un intero filtro.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Avvia all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Integra nel menu contestuale delle cartelle</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Ignora la richiesta di Controllo dell&apos;account utente</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Salva le ricerche di tutte le schede all&apos;uscita</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Cancella la cronologia delle ricerche</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Salta la richiesta della password di amministratore</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Finché è attiva, qualsiasi programma che esegui può avviare l&apos;indicizzatore senza password, e l&apos;indicizzatore legge il contenuto di ogni file.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Percorso del database dei file:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ricostruisci</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Indicizza automaticamente le nuove unità fisse</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Indicizza automaticamente le nuove unità rimovibili</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Indicizza le seguenti unità locali:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Numero di oggetti</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Percorsi esclusi:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Disattiva filtro</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Attiva filtri</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Questo filtro è disattivato. Fai clic destro sull&apos;elenco e sceglilo in «Attiva filtri» per usarlo di nuovo.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (disattivato)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Filtro testo semplice</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Filtro Office Open XML</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>Filtro OpenDocument</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Ricerca nel contenuto</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Rileva automaticamente la codifica dei file senza BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Rileva e salta automaticamente i file binari nelle ricerche nel contenuto</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Usa il convertitore PDF integrato</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Chiudi le altre schede</translation>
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
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Copia nome completo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Spostare davvero «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Spostare davvero %n elemento nel cestino?</numerusform>
            <numerusform>Spostare davvero questi %n elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Impossibile spostare nel cestino:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Nessun file manager ha potuto mostrare %1, e non è stato possibile aprire nemmeno la sua cartella.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Rin&amp;omina</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Tipo di espressione:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Sottostringa</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleana</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>Nella cartella</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>Nel contenuto</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Ambito:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Modificato tra</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Intervallo di dimensione</translation>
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
        <translation>Mostra opzioni avanzate</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>La dimensione minima non è un numero.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>La dimensione minima non può essere negativa.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>La dimensione massima non è un numero.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>La dimensione massima non può essere negativa.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Seleziona testo del contenuto</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Seleziona nomi di file</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Nomi di file da includere:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Nomi di file da escludere:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Qui è possibile indicare quali nomi di file cercare.
• Inserire ogni nome di file su una riga separata.
• Un nome di file soddisfa i criteri se corrisponde ad almeno un&apos;espressione dell&apos;elenco di inclusione e a nessuna dell&apos;elenco di esclusione.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Seleziona testo del contenuto</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Qui è possibile indicare quale testo cercare nel contenuto dei file.
• Inserire ogni testo su una riga separata.
• Un file soddisfa i criteri se una sua riga corrisponde ad almeno un&apos;espressione dell&apos;elenco di inclusione e a nessuna dell&apos;elenco di esclusione.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Testo da includere:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Testo da escludere:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Seleziona cartelle</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Cartelle da includere:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Cartelle da escludere:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Qui è possibile indicare in quali cartelle cercare.
• Inserire il percorso di ogni cartella su una riga separata.
• Un file soddisfa i criteri se si trova in una delle cartelle da includere e in nessuna delle cartelle da escludere.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>L&apos;espressione regolare &quot;%1&quot; non può essere cercata nel contenuto dei file</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>L&apos;espressione regolare &quot;%1&quot; non può essere cercata nel contenuto dei file: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Sottostringa</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleana</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Corrispondenze</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Trovati: %1 oggetti in %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Riga intera</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nuova ricerca</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Il file è più lungo: vengono mostrati solo i primi %1 MiB.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Ricerca rifiutata: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Ricerca nella cartella personale (l&apos;indice è disattivato)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Annullata: %n oggetto trovato in %1 s</numerusform>
            <numerusform>Annullata: %n oggetti trovati in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Trovato: %n oggetto nella cartella personale in %1 s (l&apos;indice è disattivato)</numerusform>
            <numerusform>Trovati: %n oggetti nella cartella personale in %1 s (l&apos;indice è disattivato)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Trovato: %n oggetto in %1 s</numerusform>
            <numerusform>Trovati: %n oggetti in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Il file è più lungo: viene mostrato solo il primo %n MiB.</numerusform>
            <numerusform>Il file è più lungo: vengono mostrati solo i primi %n MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n file non è stato cercato completamente</numerusform>
            <numerusform>%1; %n file non sono stati cercati completamente</numerusform>
        </translation>
    </message>
</context>
</TS>
