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
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation type="vanished">名前</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">パス</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="vanished">サイズ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="vanished">作成日時</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="vanished">更新日時</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation type="vanished">アクセス日時</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="vanished">種類</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="vanished">一致数</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation type="vanished">%1 個の項目を並べ替えますか?
データの収集と並べ替えには数分かかる場合があります。</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation type="vanished">すべて</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="vanished">フォルダー</translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="vanished">ドキュメント</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation type="vanished">実行ファイル</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="vanished">画像</translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="vanished">音楽</translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="vanished">ビデオ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="vanished">表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="vanished">ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="vanished">言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="vanished">ツールバー</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation type="vanished">インスタント検索</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation type="vanished">Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation type="vanished">新しい検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="vanished">タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation type="vanished">結果のエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="vanished">終了(&amp;X)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="vanished">切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="vanished">削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="vanished">すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation type="vanished">名前をコピー(&amp;N)</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation type="vanished">完全な名前をコピー(&amp;F)</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation type="vanished">パスをコピー(&amp;P)</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation type="vanished">パスをコピー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="vanished">ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation type="vanished">インスタント検索(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation type="vanished">検索パラメーター(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation type="vanished">フィルター バー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation type="vanished">次のタブ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation type="vanished">前のタブ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="vanished">オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="vanished">マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation type="vanished">検索を複製</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="vanished">元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation type="vanished">ウィンドウを元に戻す</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="vanished">最小化</translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="vanished">新しい検索</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation type="vanished">インデックス: 無効</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation type="vanished">インデックス: 準備完了</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation type="vanished">インデックス: 更新中...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation type="vanished">%1 は引き続き実行中です。</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation type="vanished">カンマ区切り</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation type="vanished">最初の %1 件の一致のみ表示しています。</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation type="vanished">新しいタブ</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="vanished">複製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">閉じる</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation type="vanished">他のタブを閉じる</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation type="vanished">KB</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation type="vanished">B</translation>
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
        <translation type="vanished">一致箇所</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">ファイル</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="vanished">検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">完了</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="vanished">検索中...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">%1 個のオブジェクトが見つかりました (%2 秒)</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="vanished">折り返し</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation type="vanished">行全体</translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="vanished">新しい検索</translation>
    </message>
</context>
</TS>
