<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Все права защищены.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Руководство</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Экспорт %n строки...</numerusform>
            <numerusform>Экспорт %n строк...</numerusform>
            <numerusform>Экспорт %n строк...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Экспорт результатов</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>Не удаётся прочитать запрос: в нём слишком много разных символов</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>Регулярное выражение &quot;%1&quot; недопустимо: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>Логический запрос составлен неверно: условия соединяются словами &quot;and&quot; или &quot;or&quot;, &quot;not&quot; ставится перед условием, а скобки должны быть парными</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>Запрос слишком велик для вычисления (условий: %1, операторов и скобок: %2): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v из %m файлов</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байт)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Свойства: %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Этот элемент больше не существует.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Цель ссылки:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Последний доступ:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Права доступа:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Свойства %n элемента</numerusform>
            <numerusform>Свойства %n элементов</numerusform>
            <numerusform>Свойства %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права доступа</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>больше не существует</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Элементы:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Несколько папок</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; файлов: %2, папок: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (подсчёт...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Имя файла: имя не может содержать &quot;/&quot;; укажите папку в поле &quot;В папке&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Имя файла: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>В содержимом: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>В папке: &quot;%1&quot; не является полным путём; путь к папке начинается с &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>В папке: не удаётся проверить папку &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>В папке: папка &quot;%1&quot; не существует (двойная кавычка без пары объединяет следующие за ней папки в одну)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>В папке: папка &quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>В папке: &quot;%1&quot; не является папкой</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>В папке: папка &quot;%1&quot; исключена правилом &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>В содержимом: кавычки не образуют фразу; запишите её пробелы как &quot;\ &quot;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>В папке: папка &quot;%1&quot; исключена исключённым путём &quot;%2&quot; из параметров</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Имя не может быть пустым, &quot;.&quot; или &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Имя не может содержать &quot;/&quot; или символ NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; уже существует.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>Не удаётся переименовать &quot;%1&quot; в &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Сортировка по %1: чтение сведений о каждом файле...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Сортировка по %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Поиск файлов с правом на выполнение...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Выбор файлов категории...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Последний доступ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадения</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Действительно отсортировать элементы (%1)?
Сбор данных и сортировка могут занять несколько минут.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>программа</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Исполняемый</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Быстрый поиск</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Новый поиск</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>&amp;Экспорт результатов...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить вс&amp;ё</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Копировать &amp;имя</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Копировать &amp;полное имя</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Копировать пу&amp;ть</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Копировать пу&amp;ть</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>&amp;Быстрый поиск</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>П&amp;араметры поиска</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Панель &amp;фильтров</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>С&amp;ледующая вкладка</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Пр&amp;едыдущая вкладка</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Дублировать поиск</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Восстановить окно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Новый поиск</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Индекс: отключён</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Индекс: готов</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Индекс: обновление...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 продолжает работать.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Значения через запятую</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Временную папку нельзя безопасно использовать: %1.
Преобразованные документы в этом сеансе сохраняются в %2.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: объектов: %2</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Не удалось записать результаты в %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>П&amp;ереименовать</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Перейти в поле пои&amp;ска</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Перейти к &amp;результатам</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Без индекса поиск просматривает папку, указанную в поле «В папке», а если она не указана — вашу домашнюю папку.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln объект</numerusform>
            <numerusform>%1: %Ln объекта</numerusform>
            <numerusform>%1: %Ln объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Перейти в поле пои&amp;ска</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Параметры поиска</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Ваш пользователь не является администратором (не входит в группу sudo, wheel или admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>Запрос пароля администратора был отклонён.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Невозможно запросить пароль администратора: pkexec не установлен.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Не удалось запросить пароль администратора: агент аутентификации не запущен, или система этого не разрешает.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Показаны только первые %1 совпадений.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>Ещё %n не показано.</numerusform>
            <numerusform>Ещё %n не показаны.</numerusform>
            <numerusform>Ещё %n не показано.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Укажите папку для базы данных файлов.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Путь к базе данных файлов должен быть полным и начинаться с «/»: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Путь к базе данных файлов указывает на файл, а не на папку: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Индексирование</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Обработчики</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>Индексирование недоступно, когда %1 работает без прав администратора.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, несъёмный</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, съёмный</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Индексирован</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Не индексирован</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Действительно очистить историю поиска?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>Не удалось изменить параметр «Запускать при старте системы»: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Не удалось изменить пункт контекстного меню папок: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Не удалось изменить пункт контекстного меню папок.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>Пункт контекстного меню папок не изменён: не удалось запустить программу с правами администратора.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">Не удалось изменить параметр «Пропускать запрос контроля учётных записей»: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>Старая база данных файлов в %1 оставлена на месте, так как индекс обновляется.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Искать с помощью %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>Не удалось изменить правило, отключающее запрос пароля администратора: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Пока пароль администратора не запрашивается, любая запущенная вами программа может запустить %1 с правами администратора без пароля, а %1 может читать любой файл на этом компьютере, включая файлы других пользователей.

Не запрашивать пароль администратора?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Список фильтров IFilter, установленных на этом компьютере.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32-разрядные</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64-разрядные</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Имя обработчика</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Текстовые фильтры, которые использует поиск по содержимому, по расширениям файлов. Снимите отметку с расширения, чтобы пропускать его; щёлкните список правой кнопкой, чтобы отключить или включить весь фильтр.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Запускать при старте системы</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Работать в фоновом режиме</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Встроить в контекстное меню папок</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Пропускать запрос контроля учётных записей</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Сохранять поиски во всех вкладках при выходе</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Очистить историю поиска</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Не запрашивать пароль администратора</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Пока этот параметр включён, любая запущенная вами программа может запустить индексатор без пароля, а индексатор читает содержимое каждого файла.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Путь к базе данных файлов:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Перестроить</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Автоматически индексировать новые несъёмные диски</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Автоматически индексировать новые съёмные диски</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Индексировать следующие локальные диски:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Количество объектов</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Исключённые пути:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Отключить фильтр</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Включить фильтры</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Этот фильтр отключён. Чтобы снова использовать его, щёлкните список правой кнопкой и выберите его в пункте «Включить фильтры».</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (отключён)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Фильтр обычного текста</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Фильтр Office Open XML</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>Фильтр OpenDocument</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Поиск по содержимому</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Автоматически определять кодировку файлов без BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Автоматически определять и пропускать двоичные файлы при поиске по содержимому</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Использовать встроенный преобразователь PDF</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Закрыть другие вкладки</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation>Б</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Открыть расположение файла</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Копировать полное имя</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Действительно переместить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Действительно переместить %n элемент в корзину?</numerusform>
            <numerusform>Действительно переместить эти %n элемента в корзину?</numerusform>
            <numerusform>Действительно переместить эти %n элементов в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Не удалось переместить в корзину:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Ни один файловый менеджер не смог показать %1, и открыть его папку тоже не удалось.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>П&amp;ереименовать</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Тип выражения:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Подстрока</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Слово целиком</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Логическое</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>В папке</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Включая вложенные папки</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>В содержимом</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Изменён между</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Диапазон размеров</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Показать дополнительные параметры</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>Минимальный размер не является числом.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>Минимальный размер не может быть отрицательным.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>Максимальный размер не является числом.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>Максимальный размер не может быть отрицательным.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Выбор текста содержимого</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Выбор имён файлов</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Включаемые имена файлов:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Исключаемые имена файлов:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Здесь можно указать, какие имена файлов искать.
• Вводите каждое имя файла в отдельной строке.
• Имя файла подходит, если оно соответствует хотя бы одному выражению из списка включаемых и ни одному из списка исключаемых.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Выбор текста содержимого</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Здесь можно указать, какой текст искать в содержимом файлов.
• Вводите каждый текст в отдельной строке.
• Файл подходит, если его строка соответствует хотя бы одному выражению из списка включаемых и ни одному из списка исключаемых.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Включаемый текст:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Исключаемый текст:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Выбор папок</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Включаемые папки:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Исключаемые папки:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Здесь можно указать, в каких папках искать.
• Вводите путь к каждой папке в отдельной строке.
• Файл подходит, если он находится в одной из включаемых папок и ни в одной из исключаемых.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>Регулярное выражение &quot;%1&quot; нельзя искать в содержимом файлов</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>Регулярное выражение &quot;%1&quot; нельзя искать в содержимом файлов: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Подстрока</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Слово целиком</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Логическое</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Идёт поиск...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Найдено объектов: %1 за %2 с</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенос строк</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Строка целиком</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Новый поиск</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Файл длиннее: показаны только первые %1 МиБ.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Поиск отклонён: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Идёт поиск в домашней папке (индекс отключён)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Отменено: найден %n объект за %1 с</numerusform>
            <numerusform>Отменено: найдено %n объекта за %1 с</numerusform>
            <numerusform>Отменено: найдено %n объектов за %1 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Найден %n объект в домашней папке за %1 с (индекс отключён)</numerusform>
            <numerusform>Найдено %n объекта в домашней папке за %1 с (индекс отключён)</numerusform>
            <numerusform>Найдено %n объектов в домашней папке за %1 с (индекс отключён)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Найден %n объект за %1 с</numerusform>
            <numerusform>Найдено %n объекта за %1 с</numerusform>
            <numerusform>Найдено %n объектов за %1 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Файл длиннее: показан только первый %n МиБ.</numerusform>
            <numerusform>Файл длиннее: показаны только первые %n МиБ.</numerusform>
            <numerusform>Файл длиннее: показаны только первые %n МиБ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n файл не удалось просмотреть полностью</numerusform>
            <numerusform>%1; %n файла не удалось просмотреть полностью</numerusform>
            <numerusform>%1; %n файлов не удалось просмотреть полностью</numerusform>
        </translation>
    </message>
</context>
</TS>
