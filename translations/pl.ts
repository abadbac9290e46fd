<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Podręcznik</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Eksportowanie %n wiersza...</numerusform>
            <numerusform>Eksportowanie %n wierszy...</numerusform>
            <numerusform>Eksportowanie %n wierszy...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>Nie można odczytać zapytania: zawiera zbyt wiele różnych znaków</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>Wyrażenie regularne &quot;%1&quot; jest nieprawidłowe: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>Zapytanie logiczne jest niepoprawne: terminy łączy się słowem &quot;and&quot; lub &quot;or&quot;, &quot;not&quot; stoi przed terminem, a nawiasy występują parami</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>Zapytanie jest zbyt duże, by je obliczyć (terminy: %1, operatory i nawiasy: %2): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v z %m plików</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bajtów)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Właściwości: %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Ten element już nie istnieje.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Cel dowiązania:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Ostatni dostęp:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Uprawnienia:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Właściciel:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Właściwości %n elementu</numerusform>
            <numerusform>Właściwości %n elementów</numerusform>
            <numerusform>Właściwości %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Kilka folderów</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; pliki: %2, foldery: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (liczenie...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Nazwa pliku: nazwa nie może zawierać &quot;/&quot;; podaj folder w polu &quot;W folderze&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nazwa pliku: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>W zawartości: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>W folderze: &quot;%1&quot; nie jest pełną ścieżką; ścieżka folderu zaczyna się od &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>W folderze: nie można zbadać folderu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>W folderze: folder &quot;%1&quot; nie istnieje (cudzysłów bez pary łączy następujące po nim foldery w jeden)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>W folderze: folder &quot;%1&quot; nie istnieje</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>W folderze: &quot;%1&quot; nie jest folderem</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>W folderze: folder &quot;%1&quot; jest pominięty przez wykluczenie &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>W zawartości: cudzysłowy nie tworzą frazy; zapisz jej spacje jako &quot;\ &quot;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>W folderze: folder &quot;%1&quot; jest pominięty przez wykluczoną ścieżkę &quot;%2&quot; z opcji</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Nazwa nie może być pusta ani być &quot;.&quot; lub &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Nazwa nie może zawierać &quot;/&quot; ani znaku NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; już istnieje.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>Nie można zmienić nazwy &quot;%1&quot; na &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Sortowanie według %1: odczyt szczegółów każdego pliku...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Sortowanie według %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Szukanie plików z prawem wykonywania...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Wybieranie plików kategorii...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Ostatni dostęp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Dopasowania</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Czy na pewno posortować %1 elementów?
Zbieranie danych i sortowanie może potrwać kilka minut.</translation>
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
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Plik wykonywalny</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Szybkie wyszukiwanie</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Nowe wyszukiwanie</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Zamknij kartę</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>&amp;Eksportuj wyniki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Kopiuj &amp;nazwę</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Kopiuj &amp;pełną nazwę</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Kopiuj ści&amp;eżkę</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Kopiuj ści&amp;eżkę</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>&amp;Szybkie wyszukiwanie</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>Parametry &amp;wyszukiwania</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Pasek &amp;filtrów</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Następna karta</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Poprz&amp;ednia karta</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Podręcznik</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Duplikuj wyszukiwanie</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Przywróć okno</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nowe wyszukiwanie</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Indeks: wyłączony</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Indeks: gotowy</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Indeks: aktualizacja...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 nadal działa.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Rozdzielany przecinkami</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Folderu tymczasowego nie można bezpiecznie użyć: %1.
Przekonwertowane dokumenty trafią podczas tego uruchomienia do %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: liczba obiektów: %2</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Nie można zapisać wyników w %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień na&amp;zwę</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Prze&amp;jdź do pola wyszukiwania</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Przejdź do wyni&amp;ków</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Bez indeksu wyszukiwanie przegląda folder podany w polu „W folderze”, a jeśli go nie podano – folder domowy.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln obiekt</numerusform>
            <numerusform>%1: %Ln obiekty</numerusform>
            <numerusform>%1: %Ln obiektów</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Prze&amp;jdź do pola wyszukiwania</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Parametry wyszukiwania</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Twój użytkownik nie jest administratorem (nie należy do grupy sudo, wheel ani admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>Odrzucono monit o hasło administratora.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Nie można zapytać o hasło administratora: pkexec nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Nie udało się zapytać o hasło administratora: nie działa żaden agent uwierzytelniania lub system na to nie pozwala.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Wyświetlono tylko pierwsze %1 dopasowań.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>%n kolejne nie jest wyświetlane.</numerusform>
            <numerusform>%n kolejne nie są wyświetlane.</numerusform>
            <numerusform>%n kolejnych nie jest wyświetlanych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Podaj folder bazy danych plików.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Ścieżka bazy danych plików musi być pełna i zaczynać się od „/”: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Ścieżka bazy danych plików wskazuje plik, a nie folder: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indeksowanie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Obsługa plików</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>Indeksowanie jest niedostępne, gdy %1 działa bez uprawnień administratora.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, stały</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, wymienny</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Zindeksowany</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Niezindeksowany</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Czy na pewno wyczyścić historię wyszukiwania?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>Nie można zmienić opcji „Uruchamiaj przy starcie systemu”: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Nie można zmienić pozycji menu kontekstowego folderów: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Nie można zmienić pozycji menu kontekstowego folderów.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>Pozycja menu kontekstowego folderów nie została zmieniona: nie można uruchomić programu z uprawnieniami administratora.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">Nie można zmienić opcji „Pomiń monit Kontroli konta użytkownika”: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>Stara baza danych plików w %1 została pozostawiona, ponieważ indeks jest aktualizowany.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Szukaj za pomocą %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>Nie można zmienić reguły pomijającej pytanie o hasło administratora: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Dopóki pytanie o hasło administratora jest pomijane, każdy uruchomiony przez Ciebie program może uruchomić %1 z uprawnieniami administratora bez hasła, a %1 może czytać każdy plik na tym komputerze, także pliki innych użytkowników.

Pominąć pytanie o hasło administratora?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Lista filtrów IFilter zainstalowanych na tym komputerze.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32-bitowe</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64-bitowe</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Nazwa modułu obsługi</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Filtry tekstu używane przez wyszukiwanie w treści, według rozszerzenia pliku. Odznacz rozszerzenie, aby je pominąć; kliknij listę prawym przyciskiem, aby wyłączyć lub włączyć cały filtr.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Działaj w tle</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Integruj z menu kontekstowym folderów</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Pomiń monit Kontroli konta użytkownika</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Przy zamykaniu zapisz wyszukiwania ze wszystkich kart</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Pomiń pytanie o hasło administratora</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Gdy ta opcja jest włączona, każdy uruchomiony przez Ciebie program może uruchomić indeksator bez hasła, a indeksator odczytuje zawartość każdego pliku.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Ścieżka bazy danych plików:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Odbuduj</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Automatycznie indeksuj nowe dyski stałe</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Automatycznie indeksuj nowe dyski wymienne</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Indeksuj następujące dyski lokalne:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Liczba obiektów</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Wykluczone ścieżki:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Wyłącz filtr</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Włącz filtry</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Ten filtr jest wyłączony. Aby znów go używać, kliknij listę prawym przyciskiem i wybierz go w menu „Włącz filtry”.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (wyłączony)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Filtr zwykłego tekstu</translation>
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
        <translation>Wyszukiwanie w zawartości</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Automatycznie wykrywaj kodowanie plików bez BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Automatycznie wykrywaj i pomijaj pliki binarne w wyszukiwaniu w zawartości</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Użyj wbudowanego konwertera PDF</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Zamknij pozostałe karty</translation>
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
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Kopiuj pełną nazwę</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Właściwości</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Czy na pewno przenieść „%1” do kosza?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Czy na pewno przenieść %n element do kosza?</numerusform>
            <numerusform>Czy na pewno przenieść te %n elementy do kosza?</numerusform>
            <numerusform>Czy na pewno przenieść tych %n elementów do kosza?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Nie można przenieść do kosza:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Żaden menedżer plików nie mógł pokazać %1 i nie udało się też otworzyć jego folderu.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień na&amp;zwę</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Typ wyrażenia:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Podciąg</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Całe słowo</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logiczne</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Wielkość liter</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>W folderze</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Uwzględniaj podfoldery</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>W zawartości</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Zmodyfikowano między</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Zakres rozmiaru</translation>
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
        <translation>Pokaż opcje zaawansowane</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>Minimalny rozmiar nie jest liczbą.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>Minimalny rozmiar nie może być ujemny.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>Maksymalny rozmiar nie jest liczbą.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>Maksymalny rozmiar nie może być ujemny.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Wybierz tekst zawartości</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Wybierz nazwy plików</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Uwzględniane nazwy plików:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Wykluczane nazwy plików:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Tutaj możesz określić, jakich nazw plików szukać.
• Każdą nazwę pliku wpisz w osobnym wierszu.
• Nazwa pliku spełnia kryteria, jeśli pasuje do co najmniej jednego wyrażenia z listy uwzględnianych i do żadnego z listy wykluczanych.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Wybierz tekst zawartości</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Tutaj możesz określić, jakiego tekstu szukać w zawartości plików.
• Każdy tekst wpisz w osobnym wierszu.
• Plik spełnia kryteria, jeśli jego wiersz pasuje do co najmniej jednego wyrażenia z listy uwzględnianych i do żadnego z listy wykluczanych.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Uwzględniany tekst:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Wykluczany tekst:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Wybierz foldery</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Uwzględniane foldery:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Wykluczane foldery:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Tutaj możesz określić, w jakich folderach szukać.
• Ścieżkę każdego folderu wpisz w osobnym wierszu.
• Plik spełnia kryteria, jeśli znajduje się w jednym z uwzględnianych folderów i w żadnym z wykluczanych.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>Wyrażenia regularnego &quot;%1&quot; nie można szukać w zawartości plików</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>Wyrażenia regularnego &quot;%1&quot; nie można szukać w zawartości plików: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Podciąg</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Całe słowo</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logiczne</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Wielkość liter</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Dopasowania</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Znaleziono obiektów: %1 w %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Cały wiersz</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nowe wyszukiwanie</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Plik jest dłuższy: pokazano tylko pierwsze %1 MiB.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Wyszukiwanie odrzucone: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Przeszukiwanie folderu domowego (indeks jest wyłączony)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Anulowano: znaleziono %n obiekt w %1 s</numerusform>
            <numerusform>Anulowano: znaleziono %n obiekty w %1 s</numerusform>
            <numerusform>Anulowano: znaleziono %n obiektów w %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Znaleziono %n obiekt w folderze domowym w %1 s (indeks jest wyłączony)</numerusform>
            <numerusform>Znaleziono %n obiekty w folderze domowym w %1 s (indeks jest wyłączony)</numerusform>
            <numerusform>Znaleziono %n obiektów w folderze domowym w %1 s (indeks jest wyłączony)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Znaleziono %n obiekt w %1 s</numerusform>
            <numerusform>Znaleziono %n obiekty w %1 s</numerusform>
            <numerusform>Znaleziono %n obiektów w %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Plik jest dłuższy: pokazano tylko pierwszy %n MiB.</numerusform>
            <numerusform>Plik jest dłuższy: pokazano tylko pierwsze %n MiB.</numerusform>
            <numerusform>Plik jest dłuższy: pokazano tylko pierwszych %n MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n pliku nie udało się przeszukać w całości</numerusform>
            <numerusform>%1; %n plików nie udało się przeszukać w całości</numerusform>
            <numerusform>%1; %n plików nie udało się przeszukać w całości</numerusform>
        </translation>
    </message>
</context>
</TS>
