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
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation type="vanished">Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Путь</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="vanished">Размер</translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="vanished">Создан</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="vanished">Изменён</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation type="vanished">Последний доступ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="vanished">Тип</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="vanished">Совпадения</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation type="vanished">Действительно отсортировать элементы (%1)?
Сбор данных и сортировка могут занять несколько минут.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation type="vanished">Все</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="vanished">Папка</translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="vanished">Документ</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation type="vanished">Исполняемый</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="vanished">Изображение</translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="vanished">Музыка</translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="vanished">Видео</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="vanished">&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="vanished">С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="vanished">&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="vanished">Панель инструментов</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation type="vanished">Быстрый поиск</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation type="vanished">Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation type="vanished">&amp;Новый поиск</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="vanished">&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation type="vanished">&amp;Экспорт результатов...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="vanished">В&amp;ыход</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="vanished">&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="vanished">&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="vanished">Выделить вс&amp;ё</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation type="vanished">Копировать &amp;имя</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation type="vanished">Копировать &amp;полное имя</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation type="vanished">Копировать пу&amp;ть</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation type="vanished">Копировать пу&amp;ть</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="vanished">&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation type="vanished">&amp;Быстрый поиск</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation type="vanished">П&amp;араметры поиска</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation type="vanished">Панель &amp;фильтров</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation type="vanished">С&amp;ледующая вкладка</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation type="vanished">Пр&amp;едыдущая вкладка</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="vanished">&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="vanished">&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">&amp;О программе</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation type="vanished">Дублировать поиск</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="vanished">&amp;Восстановить</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation type="vanished">Восстановить окно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="vanished">Свернуть</translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="vanished">Новый поиск</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation type="vanished">Индекс: отключён</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation type="vanished">Индекс: готов</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation type="vanished">Индекс: обновление...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation type="vanished">%1 продолжает работать.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation type="vanished">Значения через запятую</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation type="vanished">Показаны только первые %1 совпадений.</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation type="vanished">Новая вкладка</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="vanished">Дублировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Закрыть</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation type="vanished">Закрыть другие вкладки</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation type="vanished">КБ</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation type="vanished">Б</translation>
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
        <translation type="vanished">Совпадения</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Файл</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="vanished">Найти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Отменить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Готово</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="vanished">Идёт поиск...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Найдено объектов: %1 за %2 с</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="vanished">Перенос строк</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation type="vanished">Строка целиком</translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="vanished">Новый поиск</translation>
    </message>
</context>
</TS>
