<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>版权所有 © Ostrevaunce。保留所有权利。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>使用手册</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>正在导出 %n 行...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>导出结果</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>无法读取查询：其中包含的不同字符过多</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>正则表达式 &quot;%1&quot; 无效：%2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>布尔查询格式不正确：各项用 &quot;and&quot; 或 &quot;or&quot; 连接，&quot;not&quot; 放在某项之前，括号必须成对</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>查询过大，无法求值（%1 个项，%2 个运算符和括号）：%3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v / %m 个文件</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 字节）</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 属性</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>此项目已不存在。</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>链接目标:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>创建时间:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改时间:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>访问时间:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>权限:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>%n 个项目的属性</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>项目:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>多个文件夹</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1；文件: %2，文件夹: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1（正在统计...）</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>文件名：名称中不能包含 &quot;/&quot;；请在&quot;在文件夹中&quot;里指定文件夹</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>文件名：%1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>在文件内容中：%1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>在文件夹中：&quot;%1&quot; 不是完整路径；文件夹路径以 &quot;/&quot; 开头</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>在文件夹中：无法检查文件夹 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>在文件夹中：文件夹 &quot;%1&quot; 不存在（未配对的双引号会把其后的文件夹连成一个）</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>在文件夹中：文件夹 &quot;%1&quot; 不存在</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>在文件夹中：&quot;%1&quot; 不是文件夹</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>在文件夹中：文件夹 &quot;%1&quot; 被排除项 &quot;!%2&quot; 排除</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>在文件内容中：双引号不会组成短语；请将其中的空格写成 &quot;\ &quot;：%1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>在文件夹中：文件夹 &quot;%1&quot; 被选项中的排除路径 &quot;%2&quot; 排除</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>名称不能为空，也不能是 &quot;.&quot; 或 &quot;..&quot;。</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>名称不能包含 &quot;/&quot; 或 NUL 字符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; 已存在。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>无法将 &quot;%1&quot; 重命名为 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>正在按%1排序：读取每个文件的详细信息...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>正在按%1排序...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>正在查找具有执行权限的文件...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>正在挑选该类别的文件...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>访问时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配数</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>确实要对 %1 个项目排序吗？
收集数据并排序可能需要几分钟。</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>程序</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>即时搜索</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>新建搜索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>关闭标签页(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>导出结果(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>复制名称(&amp;N)</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>复制完整名称(&amp;F)</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>复制路径(&amp;P)</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>复制路径(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>即时搜索(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>搜索参数(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>筛选栏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>下一个标签页(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>上一个标签页(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>使用手册(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>复制搜索</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>还原窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>新搜索</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>索引: 已禁用</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>索引: 就绪</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>索引: 正在更新...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 仍在运行。</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>逗号分隔</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>无法安全地使用临时文件夹：%1。
本次运行中，转换后的文档将保存到 %2。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1：%2 个对象</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>无法将结果写入 %1：
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;M)</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">转到搜索框(&amp;G)</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>转到结果(&amp;R)</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>不使用索引时，搜索会遍历“在文件夹中”指定的文件夹，未指定时遍历您的主文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1：%Ln 个对象</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>转到搜索框(&amp;G)</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">搜索参数</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>您的用户不是管理员（不在 sudo、wheel 或 admin 组中）。</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>管理员密码提示被拒绝。</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>无法询问管理员密码：未安装 pkexec。</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>无法询问管理员密码：没有运行身份验证代理，或系统不允许。</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>仅显示前 %1 个匹配项。</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>另有 %n 个未显示。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>请输入文件数据库的文件夹。</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>文件数据库路径必须是以“/”开头的完整路径: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>文件数据库路径指向的是文件而非文件夹: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>文件处理程序</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>%1 在没有管理员权限的情况下运行时，无法使用索引。</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1，固定</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1，可移动</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>已索引</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>未索引</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>确实要清除搜索历史记录吗？</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>无法更改“系统启动时运行”: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>无法更改文件夹上下文菜单项: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>无法更改文件夹上下文菜单项。</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>文件夹上下文菜单项未更改: 无法以管理员权限启动程序。</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">无法更改“跳过用户帐户控制提示”: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>由于索引正在更新，%1 中的旧文件数据库被保留。</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>使用 %1 搜索...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>无法更改跳过管理员密码提示的规则：%1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>跳过管理员密码提示期间，您运行的任何程序都可以无需密码以管理员权限启动 %1，而 %1 可以读取这台计算机上的每个文件，包括其他用户的文件。

要跳过管理员密码提示吗？</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">此计算机上安装的 IFilter 列表。</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 位</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 位</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>处理程序名称</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>内容搜索使用的文本筛选器，按文件扩展名列出。取消选中某个扩展名即可将其排除；右键单击列表可禁用或启用整个筛选器。</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>系统启动时运行</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>在后台运行</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>集成到文件夹的上下文菜单</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">跳过用户帐户控制提示</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>退出时保存所有标签页中的搜索</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>清除搜索历史记录</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>跳过管理员密码提示</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>启用此选项后，您运行的任何程序都可以无需密码启动索引程序，而索引程序会读取每个文件的内容。</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>文件数据库路径:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>重建</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>自动索引新的固定驱动器</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>自动索引新的可移动驱动器</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>索引以下本地驱动器:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>对象数</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>排除的路径:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>禁用筛选器</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>启用筛选器</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>此筛选器已禁用。右键单击列表，在“启用筛选器”下选择它即可重新使用。</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1（已禁用）</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>纯文本筛选器</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Office Open XML 筛选器</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>OpenDocument 筛选器</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>内容搜索</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>自动检测无 BOM 文件的编码</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>自动检测并在内容搜索中跳过二进制文件</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>使用内置 PDF 转换器</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制标签页</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>关闭其他标签页</translation>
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
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>复制完整名称</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>属性(&amp;R)</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>确实要将“%1”移到回收站吗？</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>确实要将这 %n 个项目移到回收站吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>无法移到回收站:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>没有文件管理器能显示 %1，也无法打开其所在的文件夹。</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;M)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>表达式类型:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>子字符串</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>布尔表达式</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>在文件夹中</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>包含子文件夹</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>在文件内容中</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>范围:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>修改日期介于</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>大小范围</translation>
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
        <translation>显示高级选项</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>最小大小不是数字。</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>最小大小不能为负数。</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>最大大小不是数字。</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>最大大小不能为负数。</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>选择内容文本</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>选择文件名</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>包含的文件名:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>排除的文件名:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>在此指定要搜索的文件名。
• 每行输入一个文件名。
• 文件名至少匹配包含列表中的一个表达式，且不匹配排除列表中的任何表达式时，即符合条件。</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>选择内容文本</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>在此指定要在文件内容中搜索的文本。
• 每行输入一个文本字符串。
• 文件中某一行至少匹配包含列表中的一个表达式，且不匹配排除列表中的任何表达式时，该文件即符合条件。</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>包含的文本:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>排除的文本:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>包含的文件夹:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>排除的文件夹:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>在此指定要在哪些文件夹中搜索。
• 每行输入一个文件夹路径。
• 文件位于某个包含的文件夹中，且不在任何排除的文件夹中时，即符合条件。</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>无法在文件内容中搜索正则表达式 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>无法在文件内容中搜索正则表达式 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>子字符串</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>布尔表达式</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配项</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">找到 %1 个对象，用时 %2 秒</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>整行</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>新搜索</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">文件更长：仅显示前 %1 MiB。</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>搜索被拒绝：%1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>正在搜索您的主文件夹（索引已关闭）...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>已取消：找到 %n 个对象，用时 %1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>在您的主文件夹中找到 %n 个对象，用时 %1 秒（索引已关闭）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>找到 %n 个对象，用时 %1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>文件更长：仅显示前 %n MiB。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1；%n 个文件未能完整搜索</numerusform>
        </translation>
    </message>
</context>
</TS>
