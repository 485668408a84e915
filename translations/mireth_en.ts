<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>actions</name>
    <message>
        <source>ポートオープン失敗</source>
        <translation>Port open failed</translation>
    </message>
    <message>
        <source> のオープンに失敗しました。</source>
        <translation> could not be opened.</translation>
    </message>
    <message>
        <source>ポート番号を再設定してください。</source>
        <translation>Please choose the port number again.</translation>
    </message>
    <message>
        <source>ライター接続確認が終了していません。</source>
        <translation>The programmer connection check has not finished.</translation>
    </message>
    <message>
        <source>コードファイル ＆ データファイルを開く</source>
        <translation>Open code &amp; data files</translation>
    </message>
    <message>
        <source>コードファイル(*.hex)を開く</source>
        <translation>Open code file (*.hex)</translation>
    </message>
    <message>
        <source>データファイル(*.eep)を開く</source>
        <translation>Open data file (*.eep)</translation>
    </message>
    <message>
        <source>コードファイル ＆ データファイルの保存</source>
        <translation>Save code &amp; data files</translation>
    </message>
    <message>
        <source>コードファイル(*.hex)の保存</source>
        <translation>Save code file (*.hex)</translation>
    </message>
    <message>
        <source>データファイル(*.eep)の保存</source>
        <translation>Save data file (*.eep)</translation>
    </message>
    <message>
        <source>指定されたファイルを開くことができませんでした。</source>
        <translation>The chosen file could not be opened.</translation>
    </message>
    <message>
        <source>再ロードするファイル名 ： </source>
        <translation>File to reload: </translation>
    </message>
    <message>
        <source>ファイルをオープンしました。</source>
        <translation>File opened.</translation>
    </message>
    <message>
        <source>ファイルがオープンされていません．</source>
        <translation>No file is open.</translation>
    </message>
    <message>
        <source>ファイルがオープンされていません</source>
        <translation>No file is open</translation>
    </message>
    <message>
        <source>ファイルを保存しました．</source>
        <translation>File saved.</translation>
    </message>
    <message>
        <source>ファイルが存在します。上書きしますか？</source>
        <translation>The file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>ZT-KOR415 AVRライター制御ソフトウェア</source>
        <translation>ZT-KOR415 AVR programmer control software</translation>
    </message>
    <message>
        <source>本ソフトウェアの使用により生じたいかなる損害についても、作者は責任を負いません。</source>
        <translation>The author accepts no liability for any damage arising from the use of this software.</translation>
    </message>
    <message>
        <source>ｻﾎﾟｰﾄﾍﾟｰｼﾞ : </source>
        <translation>Support page: </translation>
    </message>
    <message>
        <source>再ロードするファイルが未指定です。 一度、メニューバーのファイルからＨＥＸファイルを開くと自動的にファイル名が指定されます。</source>
        <translation>No file to reload has been chosen. Once a HEX file is opened from the File menu, its name is used automatically.</translation>
    </message>
    <message>
        <source>開いたファイルが途中までしか読み込まれていないため、そのまま上書きすると読み込めなかった部分が失われます。保存先を指定してください。</source>
        <translation>The open file was read only in part: saving over it would lose the part that could not be read. Please choose where to save.</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>言語の変更は次回の起動から有効になります。</source>
        <translation>The new language takes effect the next time Mireth starts.</translation>
    </message>
    <message>
        <source>readme_mireth6.pdf</source>
        <translation>readme_mireth6_en.pdf</translation>
    </message>
    <message>
        <source>ファイルが変更されました : </source>
        <translation>File changed : </translation>
    </message>
    <message>
        <source>ファイルが見つかりません : </source>
        <translation>File not found : </translation>
    </message>
    <message>
        <source>書込み前に、変更されたファイルを再ロードしました : </source>
        <translation>Reloaded the changed files before writing : </translation>
    </message>
    <message>
        <source>ファイルの書込みが終わらないため、再ロードできませんでした。書込みを中止しました。</source>
        <translation>The file is still being written, so it could not be reloaded. Stopped.</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>ベリファイ終了しました。</source>
        <translation>Verify finished.</translation>
    </message>
    <message>
        <source>プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。</source>
        <translation>Program and data memory, fuse and lock bits read.</translation>
    </message>
    <message>
        <source>チップ イレース完了。</source>
        <translation>Chip erase complete.</translation>
    </message>
    <message>
        <source>バッファーをクリアしました。</source>
        <translation>Buffers cleared.</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>中止を受け付けました。</source>
        <translation>Stop accepted.</translation>
    </message>
    <message>
        <source>--lang には ja か en を指定してください（指定値: %1）</source>
        <translation>--lang takes ja or en (given: %1)</translation>
    </message>
    <message>
        <source>通信エラーが発生しました。</source>
        <translation>A communication error occurred.</translation>
    </message>
    <message>
        <source>ｺﾐﾆｭｹｰｼｮﾝ失敗 : </source>
        <translation>Communication failure : </translation>
    </message>
    <message>
        <source>フォルダ %1 がありません</source>
        <translation>Folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 はフォルダではありません</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません : %2</source>
        <translation>Cannot write in folder %1: %2</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>通常のファイルではありません (パイプ、FIFO、デバイスなど)</source>
        <translation>Not a regular file (a pipe, FIFO, device...)</translation>
    </message>
    <message>
        <source>読み取りが許可されていません</source>
        <translation>Not allowed to read it</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>Not allowed to write it</translation>
    </message>
    <message>
        <source>書き込みエラー</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>%1 を書き込めませんでした : %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>devices</name>
    <message>
        <source>AT90S1200 (外部ｸﾛｯｸ)</source>
        <translation>AT90S1200 (ext. clk)</translation>
    </message>
    <message>
        <source>AT90S1200A(内部RCｸﾛｯｸ1MHz)</source>
        <translation>AT90S1200A(RC 1MHz)</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :</source>
        <translation>Program :</translation>
    </message>
    <message>
        <source>EEPROMﾃﾞｰﾀﾒﾓﾘ:</source>
        <translation>EEPROM  :</translation>
    </message>
    <message>
        <source>書込み &amp; ベリファイ 禁止</source>
        <translation>No write &amp; no verify</translation>
    </message>
    <message>
        <source>書込み禁止</source>
        <translation>No write</translation>
    </message>
    <message>
        <source>プロテクトなし</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>ＰＢ５またはＰＢ７リセット機能の無効「PB5:I/O」または「PB7:I/O」を選択しライトした場合、そのデバイスは、このプログラマ(Low-voltage Serial Programming mode)ではアクセスできなくなります。ＯＴＰデバイスと同じ扱いとなりますので注意してください。</source>
        <translation>If the PB5 or PB7 reset function is disabled (&quot;PB5:I/O&quot; or &quot;PB7:I/O&quot;) and written, this programmer (Low-voltage Serial Programming mode) can no longer reach the device. It then behaves like an OTP device: take care.</translation>
    </message>
    <message>
        <source>ヒューズビットの値 %1 は、選択中のデバイスに設定する項目がないため無視しました。</source>
        <translation>Fuse bit value %1 ignored: the selected device has no field for it.</translation>
    </message>
    <message>
        <source>ロックビットの値 %1 は、選択中のデバイスでは選べないため無視しました。</source>
        <translation>Lock bit value %1 ignored: the selected device does not offer it.</translation>
    </message>
    <message>
        <source>ファイル : </source>
        <translation>File : </translation>
    </message>
    <message>
        <source>デバイスがソケットに正しくセットされていないか、プロテクトされています。</source>
        <translation>The device is not seated correctly in the socket, or it is protected. </translation>
    </message>
    <message>
        <source>プロテクトのときは、チップイレース([イレース]ボタン)を押してください。</source>
        <translation>If it is protected, run a chip erase (the [Erase] button).</translation>
    </message>
    <message>
        <source>デバイスがソケットに正しくセットされていません。</source>
        <translation>The device is not seated correctly in the socket.</translation>
    </message>
    <message>
        <source>デバイス選択と、ソケット上のデバイスが一致しません。</source>
        <translation>The selected device does not match the device in the socket.</translation>
    </message>
    <message>
        <source>購入直後のデバイスを使用する場合は、チップイレース(&lt;イレース&gt;ボタン)を実行してください。</source>
        <translation>For a device fresh from the factory, run a chip erase (the &lt;Erase&gt; button).</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>入力データに誤りがあります．</source>
        <translation>The input data is not valid.</translation>
    </message>
    <message>
        <source>Flash アドレスが範囲を超えています．</source>
        <translation>The Flash address is out of range.</translation>
    </message>
    <message>
        <source>EEPROM アドレスが範囲を超えています．</source>
        <translation>The EEPROM address is out of range.</translation>
    </message>
    <message>
        <source>アドレス %1 がメモリイメージの範囲外です</source>
        <translation>address %1 is outside the memory image</translation>
    </message>
    <message>
        <source>%1 行目 : </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>HEX ファイルのオープンエラー</source>
        <translation>HEX file open error</translation>
    </message>
    <message>
        <source>EEP  ファイルのオープンエラー</source>
        <translation>EEP file open error</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>ファイルを読み込めません</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>行が長すぎます</source>
        <translation>the line is too long</translation>
    </message>
    <message>
        <source>空行です</source>
        <translation>the line is empty</translation>
    </message>
    <message>
        <source>行の先頭が「:」ではありません</source>
        <translation>the line does not start with &quot;:&quot;</translation>
    </message>
    <message>
        <source>%1 文字目が16進数字ではありません</source>
        <translation>character %1 is not a hexadecimal digit</translation>
    </message>
    <message>
        <source>レコードが短すぎます</source>
        <translation>the record is too short</translation>
    </message>
    <message>
        <source>データバイト数 %1 に対してレコードが短すぎます</source>
        <translation>the record is too short for its %1 data bytes</translation>
    </message>
    <message>
        <source>チェックサムの後に余分な文字があります</source>
        <translation>there are extra characters after the checksum</translation>
    </message>
    <message>
        <source>チェックサムが一致しません</source>
        <translation>the checksum does not match</translation>
    </message>
    <message>
        <source>未知のレコードタイプ %1 です</source>
        <translation>unknown record type %1</translation>
    </message>
    <message>
        <source>レコードタイプ %1 のデータバイト数 %2 が不正です</source>
        <translation>record type %1 cannot have %2 data bytes</translation>
    </message>
    <message>
        <source>ファイル保存</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>リードオンリーファイルにアクセスしました。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>ファイル保存できませんでした。</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>ELF ファイルではありません</source>
        <translation>Not an ELF file</translation>
    </message>
    <message>
        <source>32 ビット・リトルエンディアンの ELF ファイルではありません</source>
        <translation>Not a 32-bit little-endian ELF file</translation>
    </message>
    <message>
        <source>AVR 用の ELF ファイルではありません (マシン番号 %1)</source>
        <translation>Not an ELF file for AVR (machine %1)</translation>
    </message>
    <message>
        <source>実行ファイルではありません (ELF ファイルの種類 %1)</source>
        <translation>Not an executable (ELF file type %1)</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>The file is truncated</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>%1 (アドレス %2、%3 バイト) がどのメモリの領域にも入りません</source>
        <translation>%1 (address %2, %3 bytes) lies in no memory area</translation>
    </message>
    <message>
        <source>ELF ライブラリを初期化できません</source>
        <translation>Cannot initialise the ELF library</translation>
    </message>
    <message>
        <source>セクション %1</source>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>セグメント</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>ELF ファイルのオープンエラー</source>
        <translation>ELF file open error</translation>
    </message>
    <message>
        <source>終了レコード(:00000001FF)がありません : </source>
        <translation>No end record (:00000001FF): </translation>
    </message>
</context>
<context>
    <name>link</name>
    <message>
        <source>ｺﾏﾝﾄﾞ送信 : Select device command T , 0x</source>
        <translation>Command sent: Select device command T , 0x</translation>
    </message>
    <message>
        <source>COM%1 を開けませんでした : </source>
        <translation>COM%1 could not be opened: </translation>
    </message>
    <message>
        <source>開くにはポートのグループ（Debian では dialout）のメンバーである必要があります</source>
        <translation>opening it needs membership of the port&apos;s group (dialout on Debian)</translation>
    </message>
    <message>
        <source>開くにはポートのグループ %1 のメンバーである必要があります（sudo usermod -aG %1 $USER の後、ログインし直してください）</source>
        <translation>opening it needs membership of the port&apos;s group %1 (sudo usermod -aG %1 $USER, then log in again)</translation>
    </message>
    <message>
        <source>低レイテンシ受信が有効です。</source>
        <translation>Low-latency receive is on.</translation>
    </message>
    <message>
        <source>低レイテンシ受信は無効です。</source>
        <translation>Low-latency receive is off.</translation>
    </message>
    <message>
        <source>プログラマは、選択したマイコンを認識できませんでした。</source>
        <translation>The programmer did not recognise the selected microcontroller.</translation>
    </message>
    <message>
        <source>返答ﾃﾞｰﾀﾐｽ : Enter programming Mode P</source>
        <translation>Wrong reply : Enter programming Mode P</translation>
    </message>
    <message>
        <source>ｺﾏﾝﾄﾞ送信 : Avr Extend command A</source>
        <translation>Command sent: Avr Extend command A</translation>
    </message>
    <message>
        <source>ライタと通信ができませんでした。(レジストリリード)</source>
        <translation>Could not communicate with the programmer. (settings read)</translation>
    </message>
    <message>
        <source>ライターを検出できませんでした。使用可能な通信ポートを設定してください。</source>
        <translation>No programmer found. Set a serial port that can be used.</translation>
    </message>
    <message>
        <source>ファームウエアバージョンを読み出せませんでした。</source>
        <translation>Could not read the firmware version.</translation>
    </message>
    <message>
        <source>このソフトは使用できません。<byte value="xd"/>
ファームウエアバージョン6.38以降にアップデートしてください。</source>
        <translation>This software cannot be used with this firmware.<byte value="xd"/>
Update the firmware to version 6.38 or later.</translation>
    </message>
    <message>
        <source>ライターを COM%1に検出しました。</source>
        <translation>Programmer found on COM%1.</translation>
    </message>
    <message>
        <source>ファームウエアバージョンが古いのでアップデートを行なってください。&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>The firmware is old; please update it.</translation>
    </message>
    <message>
        <source>新しいファームウエアは、ご購入されたキットに添付されていたＣＤ－ＲＯＭ内、&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>New firmware is on the CD-ROM that came with your kit,</translation>
    </message>
    <message>
        <source>または、%1より入手できます。&#x3000;&#x3000;&#x3000;</source>
        <translation>or can be downloaded from %1.</translation>
    </message>
    <message>
        <source>アップデート方法は、%1をご覧ください。&#x3000;&#x3000;</source>
        <translation>For how to update, see %1.</translation>
    </message>
    <message>
        <source>現在のファームウエアバージョン&#x3000; ： ZT-KOR415 V%1 </source>
        <translation>Firmware version in use   : ZT-KOR415 V%1 </translation>
    </message>
    <message>
        <source>推奨するファームウエアバージョン ： ZT-KOR415 V%1 、または、それ以降。&#x3000;</source>
        <translation>Recommended firmware version : ZT-KOR415 V%1 or later.</translation>
    </message>
    <message>
        <source>（現在使用中のファームウエアバージョンは、メイン画面の右下に表示されます。）</source>
        <translation>(The firmware version in use is shown at the bottom right of the main window.)</translation>
    </message>
    <message>
        <source>ＡＶＲ&#x3000;プログラマーＯＫ ！！</source>
        <translation>AVR Programmer OK !!</translation>
    </message>
    <message>
        <source>ライタと通信中！</source>
        <translation>Talking to the programmer!</translation>
    </message>
    <message>
        <source>ｺﾐﾆｭｹｰｼｮﾝ失敗 : Write Lock bit Tiny26</source>
        <translation>Communication failure : Write Lock bit Tiny26</translation>
    </message>
    <message>
        <source>PCとライタの接続を確認後、メニューバーの<byte value="xd"/>
[通信チェック] [COMポート選択]を実行して下さい。<byte value="xd"/>
</source>
        <translation>Check the cable between the PC and the programmer,<byte value="xd"/>
then run [Check connection] [COM port] from the menu bar.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ライタと通信ができませんでした。</source>
        <translation>Could not communicate with the programmer.</translation>
    </message>
</context>
<context>
    <name>ops</name>
    <message>
        <source>フラッシュ プログラム</source>
        <translation>flash program</translation>
    </message>
    <message>
        <source>から先は書き込んでいません。</source>
        <translation>and beyond were not written.</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭ プログラム</source>
        <translation>EEPROM program</translation>
    </message>
    <message>
        <source>フラッシュ ベリファイ</source>
        <translation>flash verify</translation>
    </message>
    <message>
        <source>から先は比較していません。</source>
        <translation>and beyond were not compared.</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭ ベリファイ</source>
        <translation>EEPROM verify</translation>
    </message>
    <message>
        <source>フラッシュ 読出し</source>
        <translation>flash read</translation>
    </message>
    <message>
        <source>から先は読み出していません。</source>
        <translation>and beyond were not read.</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭ 読出し</source>
        <translation>EEPROM read</translation>
    </message>
    <message>
        <source>チップ イレース</source>
        <translation>chip erase</translation>
    </message>
    <message>
        <source>デバイスは消去していません。</source>
        <translation>The device was not erased.</translation>
    </message>
    <message>
        <source>Lock/Fuse bit リード</source>
        <translation>Lock/Fuse bit read</translation>
    </message>
    <message>
        <source>残りのビットは読み出していません。</source>
        <translation>The remaining bits were not read.</translation>
    </message>
    <message>
        <source>Lock/Fuse bit ライト</source>
        <translation>Lock/Fuse bit write</translation>
    </message>
    <message>
        <source>デバイスには何も書き込んでいません。</source>
        <translation>Nothing was written to the device.</translation>
    </message>
    <message>
        <source>書込みは途中までです。もう一度ライトしてください。</source>
        <translation>The write is incomplete. Write again.</translation>
    </message>
    <message>
        <source>ユーザーが中止しました（%1中）。</source>
        <translation>Stopped by the user (during the %1).</translation>
    </message>
    <message>
        <source>アドレス(%1) = %2 </source>
        <translation>Address(%1) = %2 </translation>
    </message>
    <message>
        <source>プログラムは途中までです。使用前に再プログラムしてください。</source>
        <translation>The program is incomplete. Program the chip again before use.</translation>
    </message>
    <message>
        <source>チップ イレース中.....</source>
        <translation>Erasing the chip.....</translation>
    </message>
    <message>
        <source>チップ イレース失敗</source>
        <translation>Chip erase failed</translation>
    </message>
    <message>
        <source>フラッシュプログラムメモリ</source>
        <translation>flash program memory</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭデータメモリ</source>
        <translation>EEPROM data memory</translation>
    </message>
    <message>
        <source>%1のデータがデバイスの容量を超えています。 最終アドレス(%2) = %3、容量 = %4 %2</source>
        <translation>The %1 data exceed the device. Last address(%2) = %3, size = %4 %2</translation>
    </message>
    <message>
        <source> (0000～%1)</source>
        <translation> (0000-%1)</translation>
    </message>
    <message>
        <source>Ｌｏｃｋ/Ｆｕｓｅビット 読出し中.....</source>
        <translation>Reading the Lock/Fuse bits.....</translation>
    </message>
    <message>
        <source>設定デバイスと、ソケット上のデバイスがミスマッチです。</source>
        <translation>The selected device and the device in the socket do not match.</translation>
    </message>
    <message>
        <source>Lock/Fuse bit リードに失敗しました。</source>
        <translation>Lock/Fuse bit read failed.</translation>
    </message>
    <message>
        <source>Lock/Fuse bit リードが完了しました。</source>
        <translation>Lock/Fuse bit read complete.</translation>
    </message>
    <message>
        <source>Lock/Fuse bit ライト中....</source>
        <translation>Writing the Lock/Fuse bits....</translation>
    </message>
    <message>
        <source>Lock/Fuse bit ライトが完了しました。</source>
        <translation>Lock/Fuse bit write complete.</translation>
    </message>
    <message>
        <source>Lock/Fuse bit ライトに失敗しました。</source>
        <translation>Lock/Fuse bit write failed.</translation>
    </message>
    <message>
        <source>フラッシュプログラムメモリ プログラム中.....</source>
        <translation>Programming the flash program memory.....</translation>
    </message>
    <message>
        <source>フラッシュプログラムメモリ プログラム失敗</source>
        <translation>Flash program memory: program failed</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭデータメモリ プログラム中.....</source>
        <translation>Programming the EEPROM data memory.....</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭデータメモリ プログラム失敗</source>
        <translation>EEPROM data memory: program failed</translation>
    </message>
    <message>
        <source>プログラミングを中止しました。</source>
        <translation>Programming stopped.</translation>
    </message>
    <message>
        <source>全てのメモリは消去されました。</source>
        <translation>All memory has been erased.</translation>
    </message>
    <message>
        <source>フラッシュプログラムメモリ&#x3000;読出し中.....</source>
        <translation>Reading the flash program memory.....</translation>
    </message>
    <message>
        <source>リードを中止しました。</source>
        <translation>Read stopped.</translation>
    </message>
    <message>
        <source>フラッシュプログラムメモリ 読出し失敗</source>
        <translation>Flash program memory: read failed</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭデータメモリ 読出し中.....</source>
        <translation>Reading the EEPROM data memory.....</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭデータメモリ 読出し失敗</source>
        <translation>EEPROM data memory: read failed</translation>
    </message>
    <message>
        <source>フラッシュメモリ ベリファイ中.....</source>
        <translation>Verifying the flash memory.....</translation>
    </message>
    <message>
        <source>ベリファイ&#x3000;FLASH : OK / EEPROM : OK</source>
        <translation>Verify  FLASH : OK / EEPROM : OK</translation>
    </message>
    <message>
        <source>ベリファイ&#x3000;FLASH : OK / EEPROM : NG</source>
        <translation>Verify  FLASH : OK / EEPROM : NG</translation>
    </message>
    <message>
        <source>ベリファイ&#x3000;FLASH : NG / EEPROM : OK</source>
        <translation>Verify  FLASH : NG / EEPROM : OK</translation>
    </message>
    <message>
        <source>ベリファイ&#x3000;FLASH : NG / EEPROM : NG</source>
        <translation>Verify  FLASH : NG / EEPROM : NG</translation>
    </message>
    <message>
        <source>フラッシュメモリ ベリファイ失敗</source>
        <translation>Flash memory: verify failed</translation>
    </message>
    <message>
        <source>ＥＥＰＲＯＭデータメモリ ベリファイ中.....</source>
        <translation>Verifying the EEPROM data memory.....</translation>
    </message>
    <message>
        <source>ベリファイ&#x3000;通信エラー</source>
        <translation>Verify  communication error</translation>
    </message>
    <message>
        <source>ベリファイを中止しました。</source>
        <translation>Verify stopped.</translation>
    </message>
    <message>
        <source>ベリファイ&#x3000;FLASH : OK / EEPROM : OK &#x3000;プログラミング正常終了。</source>
        <translation>Verify  FLASH : OK / EEPROM : OK  Programming complete.</translation>
    </message>
    <message>
        <source>相違 FLASH : %1 word / EEPROM : %2 byte</source>
        <translation>Differences FLASH : %1 word / EEPROM : %2 byte</translation>
    </message>
</context>
<context>
    <name>ui::Dialog_Update</name>
    <message>
        <source>通信ポート</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>通信スピード</source>
        <translation>Line speed</translation>
    </message>
    <message>
        <source>ファームウエアバージョン</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>アップデートファイル</source>
        <translation>Update file</translation>
    </message>
    <message>
        <source>進行状況</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ui::VerifyReportView</name>
    <message>
        <source>相違の行をクリックするか、行を選んで Enter キーを押すと、その番地をダンプウィンドウに表示し、PCバッファメモリ修正に設定します。</source>
        <translation>Click a difference line, or select a line and press Enter, to show that address in the dump window and set it in Edit PC buffer.</translation>
    </message>
    <message>
        <source>相違の数</source>
        <translation>Number of differences</translation>
    </message>
</context>
<context>
    <name>ui::frmAbout</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Mireth</translation>
    </message>
    <message>
        <source>Mireth のアイコン</source>
        <translation>Mireth icon</translation>
    </message>
    <message>
        <source>サポートホームページへジャンプ</source>
        <translation>Go to the support home page</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GNU GPL 第3版以降 (GPL-3.0-or-later) のフリーソフトウェアです。</source>
        <translation>Free software under the GNU GPL version 3 or later (GPL-3.0-or-later).</translation>
    </message>
</context>
<context>
    <name>ui::frmCom</name>
    <message>
        <source>通信ポート選択</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>通信ポート</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>通信ポートを選んでください。</source>
        <translation>Please choose the serial port.</translation>
    </message>
    <message>
        <source>ポートのデバイス</source>
        <translation>Port device</translation>
    </message>
    <message>
        <source>デバイス(&amp;D):</source>
        <translation>&amp;Device:</translation>
    </message>
</context>
<context>
    <name>ui::frmEEprom</name>
    <message>
        <source>EEPROMデータメモリ</source>
        <translation>EEPROM data memory</translation>
    </message>
</context>
<context>
    <name>ui::frmIndex</name>
    <message>
        <source>40ピン</source>
        <translation>40 pins</translation>
    </message>
    <message>
        <source>28ピン</source>
        <translation>28 pins</translation>
    </message>
    <message>
        <source>20ピン</source>
        <translation>20 pins</translation>
    </message>
    <message>
        <source>8ピン</source>
        <translation>8 pins</translation>
    </message>
    <message>
        <source>選択中のデバイスの位置</source>
        <translation>Position of the selected device</translation>
    </message>
    <message>
        <source>ISPコネクタ</source>
        <translation>ISP connector</translation>
    </message>
    <message>
        <source>デバイスインデックス</source>
        <translation>Device index</translation>
    </message>
    <message>
        <source>8ピンソケットの位置</source>
        <translation>Position in the 8-pin socket</translation>
    </message>
    <message>
        <source>20ピンソケットの第2の位置</source>
        <translation>Second position in the 20-pin socket</translation>
    </message>
    <message>
        <source>20ピンソケットの位置</source>
        <translation>Position in the 20-pin socket</translation>
    </message>
    <message>
        <source>28ピンソケットの位置</source>
        <translation>Position in the 28-pin socket</translation>
    </message>
    <message>
        <source>40ピンソケットの位置</source>
        <translation>Position in the 40-pin socket</translation>
    </message>
    <message>
        <source>ISPコネクタでのプログラミング：</source>
        <translation>Programming through the ISP connector:</translation>
    </message>
    <message>
        <source>ISPコネクタ経由の使用は動作保障しておりません。</source>
        <translation>Use through the ISP connector is not guaranteed to work.</translation>
    </message>
    <message>
        <source>ターゲットボード側からＶＣＣを供給するときは&#x3000;&quot;ＶＣＣ SEL&quot;ジャンパーを外してください。</source>
        <translation>When the target board supplies VCC, remove the &quot;VCC SEL&quot; jumper.</translation>
    </message>
    <message>
        <source>ターゲットボード側に発振回路があるときは&#x3000;&quot;XTAL SEL&quot;ジャンパーを外してください。</source>
        <translation>When the target board has its own oscillator, remove the &quot;XTAL SEL&quot; jumper.</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Device Signeture Vender : Famiry : Part Number</source>
        <translation>Device signature: vendor : family : part number</translation>
    </message>
    <message>
        <source>通信ポート</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>処理時間</source>
        <translation>Time taken</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>オプション(&amp;T)</source>
        <translation>Op&amp;tions</translation>
    </message>
    <message>
        <source>ウインドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>デバイス選択</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>再ロード(&amp;L)</source>
        <translation>Re&amp;load</translation>
    </message>
    <message>
        <source>HEXファイルの再ロード</source>
        <translation>Reload the HEX file</translation>
    </message>
    <message>
        <source>通信(&amp;C)</source>
        <translation>&amp;COM port</translation>
    </message>
    <message>
        <source>リード(&amp;R)</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑ(&amp;P)</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>ﾍﾞﾘﾌｧｲ(&amp;V)</source>
        <translation>&amp;Verify</translation>
    </message>
    <message>
        <source>イレース(&amp;E)</source>
        <translation>&amp;Erase</translation>
    </message>
    <message>
        <source>PCバッファのクリア(%T)</source>
        <translation>Clear the PC buffer(%T)</translation>
    </message>
    <message>
        <source>【HEXファイルの再ロード】</source>
        <translation>[Reload HEX file]</translation>
    </message>
    <message>
        <source>コード/データファイルを開く(&amp;O)</source>
        <translation>&amp;Open code/data files</translation>
    </message>
    <message>
        <source>コードファイルを開く</source>
        <translation>Open code file</translation>
    </message>
    <message>
        <source>データファイルを開く</source>
        <translation>Open data file</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>コード/データファイルを別名で保存(&amp;A)</source>
        <translation>Save code/data files &amp;as</translation>
    </message>
    <message>
        <source>コードファイルを別名で保存</source>
        <translation>Save code file as</translation>
    </message>
    <message>
        <source>データファイルを別名で保存</source>
        <translation>Save data file as</translation>
    </message>
    <message>
        <source>スタートアップタイムセレクト&#x3000;[ Msb...Lsb ]</source>
        <translation>Start-up time select [ Msb...Lsb ]</translation>
    </message>
    <message>
        <source>ＢＯＤレベル</source>
        <translation>BOD level</translation>
    </message>
    <message>
        <source>ＢＯＤ有効ビット</source>
        <translation>BOD enable bit</translation>
    </message>
    <message>
        <source>リセットディレイセレクト&#x3000;CKS[ Msb...Lsb ]</source>
        <translation>Reset delay select CKS[ Msb...Lsb ]</translation>
    </message>
    <message>
        <source>ＰＢ５端子、リセット機能無効ビット</source>
        <translation>PB5 pin: reset disable bit</translation>
    </message>
    <message>
        <source>ＲＣオシレータ有効ビット</source>
        <translation>RC oscillator enable bit</translation>
    </message>
    <message>
        <source>ファーストスタートアップ有効ビット</source>
        <translation>Fast start-up enable bit</translation>
    </message>
    <message>
        <source>PGMﾒﾓﾘ   :--- word</source>
        <translation>Program :--- word</translation>
    </message>
    <message>
        <source>EEPROMﾒﾓﾘ:--- byte</source>
        <translation>EEPROM  :--- byte</translation>
    </message>
    <message>
        <source>発振校正値 1・・・ 8MHz</source>
        <translation>Calibration 1...8MHz</translation>
    </message>
    <message>
        <source>キャリブレーションリードデータ&#x3000;表示のみ</source>
        <translation>Calibration bytes read (display only)</translation>
    </message>
    <message>
        <source>発振校正値</source>
        <translation>Calibration byte</translation>
    </message>
    <message>
        <source>Lock＆Fuseリード</source>
        <translation>Read Lock &amp;&amp; Fuse</translation>
    </message>
    <message>
        <source>Lock＆Fuseライト</source>
        <translation>Write Lock &amp;&amp; Fuse</translation>
    </message>
    <message>
        <source>Lock/Fuse ビット ＆ Calib.データ</source>
        <translation>Lock/Fuse bits &amp;&amp; calibration</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>言語(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>デバイスインデックスウインドウを開く</source>
        <translation>Open the device index window</translation>
    </message>
    <message>
        <source>プログラムメモリウインドウを開く</source>
        <translation>Open the program memory window</translation>
    </message>
    <message>
        <source>EEPROMデータメモリウインドウを開く</source>
        <translation>Open the EEPROM data memory window</translation>
    </message>
    <message>
        <source>デバイスの挿入位置について(&amp;8)</source>
        <translation>Where to insert the device(&amp;8)</translation>
    </message>
    <message>
        <source>ファームウエアのアップデート</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>COMポート選択(&amp;C)</source>
        <translation>&amp;COM port</translation>
    </message>
    <message>
        <source>PCバッファメモリ修正</source>
        <translation>Edit PC buffer</translation>
    </message>
    <message>
        <source>アドレス:        (Hex)</source>
        <translation>Address:        (Hex)</translation>
    </message>
    <message>
        <source>デ ー タ:        (Hex)</source>
        <translation>Data:           (Hex)</translation>
    </message>
    <message>
        <source>アドレス (Hex)</source>
        <translation>Address (Hex)</translation>
    </message>
    <message>
        <source>データ (Hex)</source>
        <translation>Data (Hex)</translation>
    </message>
    <message>
        <source>PCﾊﾞｯﾌｧリード</source>
        <translation>Read buffer</translation>
    </message>
    <message>
        <source>PCﾊﾞｯﾌｧライト</source>
        <translation>Write buffer</translation>
    </message>
    <message>
        <source>ﾊﾞｯﾌｧ修正のみ。ﾃﾞﾊﾞｲｽには書込みません。</source>
        <translation>Edits the buffer only; nothing is written to the device.</translation>
    </message>
    <message>
        <source> ＊</source>
        <translation> *</translation>
    </message>
    <message>
        <source>変更されたファイル : </source>
        <translation>Changed files : </translation>
    </message>
    <message>
        <source>書込み前に自動再ロード</source>
        <translation>Reload automatically before writing</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>%1 （%2 の値）</source>
        <translation>%1 (from %2)</translation>
    </message>
    <message>
        <source>ファイル %1 の値です。Lock＆Fuseライトで書込みます。</source>
        <translation>Values from the file %1. Write Lock &amp; Fuse writes them.</translation>
    </message>
</context>
<context>
    <name>ui::frmMsg</name>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>進行状況</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ui::frmProgram</name>
    <message>
        <source>プログラムメモリ</source>
        <translation>Program memory</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>アドレス %1 がアップデータの範囲 (0000～7FFF) の外です</source>
        <translation>address %1 is outside the updater range (0000-7FFF)</translation>
    </message>
    <message>
        <source>レコードのアドレス %1 が奇数です</source>
        <translation>the record address %1 is odd</translation>
    </message>
    <message>
        <source>ポート番号を設定してください。</source>
        <translation>Please set the port number.</translation>
    </message>
    <message>
        <source>通信ポートをオープンできませんでした。</source>
        <translation>The serial port could not be opened.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;***&#x3000;ファームウエアアップデート&#x3000;コミュニケーション失敗。&#x3000;***&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>  ***  Firmware update: communication failed.  ***      </translation>
    </message>
    <message>
        <source>ファームウエアバージョンをリードしました。</source>
        <translation>Firmware version read.</translation>
    </message>
    <message>
        <source>アップデート完了。  </source>
        <translation>Update complete.  </translation>
    </message>
    <message>
        <source>ファームウエアアップデート</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000; ファームウエアアップデートが完了しました。  電源を再投入してください。  &#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>   The firmware update is complete.  Please switch the power off and on again.       </translation>
    </message>
    <message>
        <source>***&#x3000;アップデート失敗&#x3000;*** Address=0x</source>
        <translation>***  Update failed  *** Address=0x</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;***&#x3000;アップデート失敗&#x3000;***&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>   ***  Update failed  ***      </translation>
    </message>
    <message>
        <source>***&#x3000;アップデート失敗&#x3000;***</source>
        <translation>***  Update failed  ***</translation>
    </message>
    <message>
        <source>ファイル名：</source>
        <translation>File name: </translation>
    </message>
    <message>
        <source>を指定しました。</source>
        <translation> chosen.</translation>
    </message>
    <message>
        <source>アップデートファイルがロードされていません。</source>
        <translation>No update file is loaded.</translation>
    </message>
    <message>
        <source>アップデート中です。電源は絶対に切らないでください。</source>
        <translation>Updating. Never switch the power off.</translation>
    </message>
    <message>
        <source>転送中は中止できません。終わるまでお待ちください。</source>
        <translation>The transfer cannot be stopped. Please wait until it ends.</translation>
    </message>
    <message>
        <source>途中でファームウエアアップデートが失敗しました。</source>
        <translation>The firmware update failed part way.</translation>
    </message>
    <message>
        <source>アップデートが正常に終了できなかったので、アップデート作業を</source>
        <translation>As the update did not end normally, the update </translation>
    </message>
    <message>
        <source>再開できない確立が高いです。</source>
        <translation>most likely cannot be restarted. </translation>
    </message>
    <message>
        <source>このような場合は、通常の書き込みを行なう必要があります。</source>
        <translation>The board then has to be programmed the ordinary way.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;error data = 0x</source>
        <translation>              error data = 0x</translation>
    </message>
    <message>
        <source>アップデートファイルを使用できません。</source>
        <translation>The update file cannot be used.</translation>
    </message>
    <message>
        <source>ボードには何も送信していません。</source>
        <translation>Nothing has been sent to the board.</translation>
    </message>
    <message>
        <source>１．通信ポートを指定してください。</source>
        <translation>1. Choose the serial port.</translation>
    </message>
    <message>
        <source>２．[Version Read]ボタンを押して、バージョンが表示されると通信確認完了です。</source>
        <translation>2. Press [Version Read]: once the version shows, the connection is confirmed.</translation>
    </message>
    <message>
        <source>３．[OPEN]ボタンを押して、アップデートファイルを指定してください。 [zkorxxx.hex]</source>
        <translation>3. Press [OPEN] and choose the update file. [zkorxxx.hex]</translation>
    </message>
    <message>
        <source>４．[UPDATE]ボタンを押してください。ファイルのアップデータが開始されます。</source>
        <translation>4. Press [UPDATE]: the firmware update starts.</translation>
    </message>
    <message>
        <source>アップデータを開く</source>
        <translation>Open the updater</translation>
    </message>
    <message>
        <source>アップデータファイル (*.HEX);;全てのファイル (*)</source>
        <translation>Updater files (*.HEX);;All files (*)</translation>
    </message>
    <message>
        <source>通信ポート Com&#x3000;：</source>
        <translation>Serial port COM:</translation>
    </message>
    <message>
        <source>通信スピード bps&#x3000;：</source>
        <translation>Line speed bps:</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>新しいファームウエアファイル(*.hex)を設定します。</source>
        <translation>Choose the new firmware file (*.hex).</translation>
    </message>
    <message>
        <source>ファームウエアの更新を実行します。</source>
        <translation>Update the firmware.</translation>
    </message>
    <message>
        <source>書き込むデータがありません</source>
        <translation>The file holds no data to write</translation>
    </message>
</context>
</TS>
