<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>マニュアル</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>%n 行をエクスポートしています...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>結果のエクスポート</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>クエリを読み取れません: 異なる文字が多すぎます</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>正規表現 &quot;%1&quot; は無効です: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>ブール クエリの形式が正しくありません: 語は &quot;and&quot; または &quot;or&quot; でつなぎ、&quot;not&quot; は語の前に置き、かっこは対にしてください</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>クエリが大きすぎて評価できません (語 %1 個、演算子とかっこ %2 個): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v / %m ファイル</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 バイト)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 のプロパティ</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>この項目は既に存在しません。</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>リンク先:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>アクセス日時:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>アクセス権:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>%n 個の項目のプロパティ</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>複数のフォルダー</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1、ファイル: %2、フォルダー: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (集計中...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>ファイル名: 名前に &quot;/&quot; は使えません。フォルダーは &quot;フォルダー内&quot; に指定してください</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>ファイル名: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>ファイルの内容: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>フォルダー内: &quot;%1&quot; は完全なパスではありません。フォルダーのパスは &quot;/&quot; で始まります</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>フォルダー内: フォルダー &quot;%1&quot; を調べられません: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>フォルダー内: フォルダー &quot;%1&quot; は存在しません (対になっていない二重引用符は、その後のフォルダーを 1 つにつなげます)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>フォルダー内: フォルダー &quot;%1&quot; は存在しません</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>フォルダー内: &quot;%1&quot; はフォルダーではありません</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>フォルダー内: フォルダー &quot;%1&quot; は除外 &quot;!%2&quot; によって除かれています</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>ファイルの内容: 二重引用符では語句になりません。語句の空白は &quot;\ &quot; と書いてください: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>フォルダー内: フォルダー &quot;%1&quot; はオプションの除外するパス &quot;%2&quot; によって除かれています</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>名前を空、&quot;.&quot;、&quot;..&quot; にすることはできません。</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>名前に &quot;/&quot; や NUL 文字を含めることはできません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; は既に存在します。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; の名前を &quot;%2&quot; に変更できません。</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>%1 で並べ替えています: すべてのファイルの詳細を読み込んでいます...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>%1 で並べ替えています...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>実行権限のあるファイルを探しています...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>カテゴリのファイルを選んでいます...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>アクセス日時</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致数</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>%1 個の項目を並べ替えますか?
データの収集と並べ替えには数分かかる場合があります。</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>プログラム</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>実行ファイル</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>インスタント検索</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>新しい検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>結果のエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>名前をコピー(&amp;N)</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>完全な名前をコピー(&amp;F)</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>パスをコピー(&amp;P)</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>パスをコピー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>インスタント検索(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>検索パラメーター(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>フィルター バー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>次のタブ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>前のタブ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>検索を複製</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>ウィンドウを元に戻す</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>新しい検索</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>インデックス: 無効</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>インデックス: 準備完了</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>インデックス: 更新中...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 は引き続き実行中です。</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>カンマ区切り</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>一時フォルダーを安全に使用できません: %1。
変換した文書は今回の実行では %2 に保存されます。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: %2 個のオブジェクト</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>結果を %1 に書き込めませんでした:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;M)</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">検索フィールドへ移動(&amp;G)</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>結果へ移動(&amp;R)</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>インデックスを使わない場合、検索は「フォルダー内」で指定したフォルダーを、指定がなければホーム フォルダーをたどります。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln 個のオブジェクト</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>検索フィールドへ移動(&amp;G)</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">検索パラメーター</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>このユーザーは管理者ではありません（sudo、wheel、admin のいずれのグループにも属していません）。</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>管理者パスワードの確認が拒否されました。</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>管理者パスワードを確認できません: pkexec がインストールされていません。</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>管理者パスワードを確認できませんでした: 認証エージェントが実行されていないか、システムが許可していません。</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>最初の %1 件の一致のみ表示しています。</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>ほかに %n 件は表示されていません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>ファイル データベースのフォルダーを入力してください。</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>ファイル データベースのパスは「/」で始まる完全なパスにしてください: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>ファイル データベースのパスがフォルダーではなくファイルを指しています: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>インデックス作成</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>ファイル ハンドラー</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>%1 が管理者権限なしで実行されているときは、インデックス作成を利用できません。</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1、固定</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1、リムーバブル</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>インデックス済み</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>未インデックス</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>検索履歴を消去しますか?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>「システムの起動時に実行」を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>フォルダーのコンテキスト メニューの項目を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>フォルダーのコンテキスト メニューの項目を変更できませんでした。</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>フォルダーのコンテキスト メニューの項目は変更されませんでした: プログラムを管理者権限で起動できませんでした。</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">「ユーザー アカウント制御のプロンプトをスキップ」を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>インデックスの更新中のため、%1 にある古いファイル データベースは残されました。</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>%1 で検索...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>管理者パスワードの確認を省略するルールを変更できませんでした: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>管理者パスワードの確認を省略している間は、実行するどのプログラムもパスワードなしで管理者権限の %1 を起動でき、%1 はこのコンピューター上のすべてのファイル（他のユーザーのファイルを含む）を読み取れます。

管理者パスワードの確認を省略しますか？</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">このコンピューターにインストールされている IFilter の一覧。</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 ビット</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 ビット</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>ハンドラー名</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>内容検索で使うテキストフィルター（拡張子別）。拡張子のチェックを外すとその拡張子を除外します。一覧を右クリックするとフィルター全体を無効化または有効化できます。</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>システムの起動時に実行</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>フォルダーのコンテキスト メニューに統合</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">ユーザー アカウント制御のプロンプトをスキップ</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>終了時にすべてのタブの検索を保存</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>検索履歴を消去</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>管理者パスワードの確認を省略する</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>オンの間は、あなたが実行するどのプログラムもパスワードなしでインデクサーを起動でき、インデクサーはすべてのファイルの内容を読み取ります。</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>ファイル データベースのパス:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>再構築</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>新しい固定ドライブを自動的にインデックスに追加</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>新しいリムーバブル ドライブを自動的にインデックスに追加</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>次のローカル ドライブをインデックスに追加:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>オブジェクト数</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>除外するパス:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>フィルターを無効にする</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>フィルターを有効にする</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>このフィルターは無効です。再び使うには、一覧を右クリックして「フィルターを有効にする」から選んでください。</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1（無効）</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>プレーン テキスト フィルター</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Office Open XML フィルター</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>OpenDocument フィルター</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>内容の検索</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>BOM のないファイルのエンコードを自動検出</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>バイナリ ファイルを自動検出して内容の検索から除外</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>内蔵の PDF コンバーターを使用</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>他のタブを閉じる</translation>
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
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>完全な名前をコピー</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>&quot;%1&quot; をごみ箱に移動しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>これらの %n 個の項目をごみ箱に移動しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ごみ箱に移動</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>ごみ箱に移動できませんでした:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>%1 を表示できるファイル マネージャーがなく、そのフォルダーも開けませんでした。</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;M)</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>式の種類:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>部分一致</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>ブール式</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>フォルダー内</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>サブフォルダーを含める</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>ファイルの内容</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>範囲:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>更新日時の範囲</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>サイズの範囲</translation>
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
        <translation>詳細オプションを表示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>最小サイズが数値ではありません。</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>最小サイズに負の値は指定できません。</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>最大サイズが数値ではありません。</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>最大サイズに負の値は指定できません。</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>内容のテキストを選択</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>ファイル名の選択</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>含めるファイル名:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>除外するファイル名:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>検索するファイル名を指定します。
• ファイル名は 1 行に 1 つずつ入力します。
• 含めるリストの式のいずれかに一致し、除外するリストのどの式にも一致しないファイル名が条件を満たします。</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>内容のテキストを選択</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>ファイルの内容から検索するテキストを指定します。
• テキストは 1 行に 1 つずつ入力します。
• ファイル内の行が含めるリストの式のいずれかに一致し、除外するリストのどの式にも一致しない場合、そのファイルが条件を満たします。</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>含めるテキスト:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>除外するテキスト:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>含めるフォルダー:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>除外するフォルダー:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>検索するフォルダーを指定します。
• フォルダーのパスは 1 行に 1 つずつ入力します。
• 含めるフォルダーのいずれかにあり、除外するフォルダーのどれにもないファイルが条件を満たします。</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>正規表現 &quot;%1&quot; はファイルの内容では検索できません</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>正規表現 &quot;%1&quot; はファイルの内容では検索できません: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>部分一致</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>ブール式</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致箇所</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">%1 個のオブジェクトが見つかりました (%2 秒)</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>行全体</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>新しい検索</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">ファイルはこれより長いため、最初の %1 MiB だけを表示しています。</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>検索が拒否されました: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>ホーム フォルダーを検索中 (インデックスは無効)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>キャンセルしました: %n 個のオブジェクトが見つかりました (%1 秒)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>ホーム フォルダーで %n 個のオブジェクトが見つかりました (%1 秒、インデックスは無効)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>%n 個のオブジェクトが見つかりました (%1 秒)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>ファイルはこれより長いため、最初の %n MiB だけを表示しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1、%n 個のファイルは完全には検索できませんでした</numerusform>
        </translation>
    </message>
</context>
</TS>
