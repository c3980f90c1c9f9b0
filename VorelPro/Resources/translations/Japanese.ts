<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AppManagerSubWidget</name>
    <message>
        <source>AppManagerSubWidget</source>
        <translation>AppManagerSubWidget</translation>
    </message>
</context>
<context>
    <name>AppManagerView</name>
    <message>
        <source>AppManagerView</source>
        <translation>AppManagerView</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     戻る</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>      </source>
        <translation>      </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>選択した App を​削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>AppShowWidget</name>
    <message>
        <source>AppShowWidget</source>
        <translation>AppShowWidget</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>BRCoreWindow</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティ​レベル</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>BRCustomWidget</name>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>BREraseAllDataModel</name>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>iTunes に​不明な​エラーが​発生している​可能性が​あります。​iTunes を​アンインストールして​再インストールしてください。​iTunes が​最新バージョンであることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>デバイスの​ストレージが​不足しているため、​データを​処理できません。​デバイスの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>デバイスを​分析できませんでした。​まず​デバイスを​設定し、​ホーム画面に​アクセスできることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>PC の​ストレージが​不足しているため、​データを​処理できません。​空き容量が​最も多い​ディスクの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>デバイスが​パスコードで​ロックされているため、​Vorel Pro は​デバイスを​消去できませんでした。​消去する​前に、​デバイスで​パスコードを​入力する​必要が​あります。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>続行する​前に、​デバイスの​ロックを​解除し、​デバイスに​表示される​ポップアップで​「信頼」を​タップしてください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>不明な​理由で​データの​消去に​失敗しました。​プログラムを​再起動して、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>すべての​データを​消去 </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>すべての​データを​完全に​消去し、​プライベート​データを​跡形も​なく​削除します。</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>次の​処理：​データを​消去</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>次の​処理：​完了</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>すべての​データが​消去されました。</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>次の​処理：​復元不可能な​消去</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>スキャン中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>データの​分析に​失敗しました</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>データの​消去に​失敗しました</translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation>不明な​エラーにより​データの​消去に​失敗しました。​本プログラムを​再起動して、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
</context>
<context>
    <name>BREraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>次の​処理：​データを​分析</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>次の​処理：​デバイスを​再起動</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>次の​処理：​完了</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>選択した​ファイルを​完全に​消去しました。</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>削除済み​ファイルを​消去 </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>削除済みファイルを​完全に​消去し、​秘密を​永久に​葬ります。</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>削除済み​ファイルを​消去</translation>
    </message>
</context>
<context>
    <name>BREraseFragmentDataModel</name>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation>Snapchat</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>iTunes に​不明な​エラーが​発生している​可能性が​あります。​iTunes を​アンインストールして​再インストールしてください。​iTunes が​最新バージョンであることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>デバイスの​ストレージが​不足しているため、​データを​処理できません。​デバイスの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>デバイスを​分析できませんでした。​まず​デバイスを​設定し、​ホーム画面に​アクセスできることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>PC の​ストレージが​不足しているため、​データを​処理できません。​空き容量が​最も多い​ディスクの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>デバイスが​パスコードで​ロックされているため、​Vorel Pro は​デバイスを​消去できませんでした。​消去する​前に、​デバイスで​パスコードを​入力する​必要が​あります。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>続行する​前に、​デバイスの​ロックを​解除し、​デバイスに​表示される​ポップアップで​「信頼」を​タップしてください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>不明な​理由で​データの​消去に​失敗しました。​プログラムを​再起動して、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>残存する​プライベートな​断片を​消去</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation>サードパーティ製 App を​最も​完全かつ徹底的に​消去！</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>プライベートな​断片を​消去</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>次の​処理：​データを​分析</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>次の​処理：​データを​消去</translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>選択した​データは​完全に​消去されました。</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>データの​分析に​失敗しました</translation>
    </message>
</context>
<context>
    <name>BRErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>次の​処理：​データを​分析</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>次の​処理：​デバイスを​再起動</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>次の​処理：​完了</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>選択した​ファイルを​完全に​消去しました。</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>プライベート​データを​消去 </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>プライベート​データを​安全に​消去し、​情報漏えいの​心配を​なくします。</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>プライベート​データを​消去</translation>
    </message>
</context>
<context>
    <name>BRFragmentAppView</name>
    <message>
        <source>BRFragmentAppView</source>
        <translation>BRFragmentAppView</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays safe and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プライベートな​断片を​完全に​消去 - プライベート​データを​安全に​保ち、​プライバシーの​漏えいを​防ぎます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background-color: #e6e6e6;</source>
        <translation>background-color: #e6e6e6;</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     戻る</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ​消去</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BRMessageBox</name>
    <message>
        <source>BRMessageBox</source>
        <translation>BRMessageBox</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BRMessageListShowWidget</name>
    <message>
        <source>BRMessageListShowWidget</source>
        <translation>BRMessageListShowWidget</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>BROneKeyClearModel</name>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>おめでとうございます！​クリーンアップ完了。</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>を​解放しました！</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>おめでとうございます！​圧縮が​完了しました。</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>クリーンアップを​停止しました！</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>不明な​エラーにより​クリーンアップに​失敗しました。​もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BRProgressBarGif</name>
    <message>
        <source>BRProgressBarGif</source>
        <translation>BRProgressBarGif</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>約 %1 分</translation>
    </message>
</context>
<context>
    <name>BRScanResultView</name>
    <message>
        <source>BRScanResultView</source>
        <translation>BRScanResultView</translation>
    </message>
    <message>
        <source>color:#f7961f;</source>
        <translation>color:#f7961f;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>スキャン中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> 停止</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>削除済みデータ</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>color: rgb(230, 230, 230);</source>
        <translation>color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   戻る</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ​消去</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>iTunes に​不明な​エラーが​発生している​可能性が​あります。​iTunes を​アンインストールして​再インストールしてください。​iTunes が​最新バージョンであることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>デバイスの​ストレージが​不足しているため、​データを​処理できません。​デバイスの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>デバイスを​分析できませんでした。​まず​デバイスを​設定し、​ホーム画面に​アクセスできることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>PC の​ストレージが​不足しているため、​データを​処理できません。​空き容量が​最も多い​ディスクの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>デバイスが​パスコードで​ロックされているため、​Vorel Pro は​デバイスを​消去できませんでした。​消去する​前に、​デバイスで​パスコードを​入力する​必要が​あります。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>続行する​前に、​デバイスの​ロックを​解除し、​デバイスに​表示される​ポップアップで​「信頼」を​タップしてください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>不明な​理由で​データの​消去に​失敗しました。​プログラムを​再起動して、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>カレンダー、
リマインダー</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari の履歴</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation>写真と
ビデオ</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari の Cookie</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari の​キャッシュ</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>メッセージの
添付ファイル</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>メモの
添付ファイル</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Kik の
添付ファイル</translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation>WhatsApp の
添付ファイル</translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation>WeChat の
添付ファイル</translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation>プライベート​データ</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>データを​読み込み中です。​お待ちください​...</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>WeChat-%1</source>
        <translation>WeChat-%1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-%1</source>
        <translation>WeChat の
添付ファイル-​%1</translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
        <translation>WeChat の​添付ファイル-​%1</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>データの​分析に​失敗しました</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>件の​レコードが​検出されました。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>スキャンを​停止すると、​一部の​データが​検出されません。​停止しますか？</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>分析を​停止すると、​データを​スキャンできません。​停止しますか？</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセル中です。​しばらく​お待ちください​...</translation>
    </message>
    <message>
        <source>WeChat-1</source>
        <translation>WeChat-1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-1</source>
        <translation>WeChat の
添付ファイル-1</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>BRStyleCheckBox</name>
    <message>
        <source>BRStyleCheckBox</source>
        <translation>BRStyleCheckBox</translation>
    </message>
</context>
<context>
    <name>BRStyleMsgBox2Label</name>
    <message>
        <source>BRStyleMsgBox2Label</source>
        <translation>BRStyleMsgBox2Label</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BRStyleScanProcessView</name>
    <message>
        <source>BRStyleScanProcessView</source>
        <translation>BRStyleScanProcessView</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください​...</translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>デバイスを​スキャン中です。​問題を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation>   を​さらに​解放できます</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>App に​アクセスできませんでした。​パスコードを​入力して​デバイスの​ロックを​解除し、​「OK」を​クリックして​続行してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>スキャンを​停止すると、​一部の​データが​検出されません。​停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Canceling, please wait a moment...</source>
        <translation>キャンセル中です。​しばらく​お待ちください​...</translation>
    </message>
</context>
<context>
    <name>BRStyleTabelWidgetCheckBox</name>
    <message>
        <source>BRStyleTabelWidgetCheckBox</source>
        <translation>BRStyleTabelWidgetCheckBox</translation>
    </message>
</context>
<context>
    <name>BRTableSubWidget</name>
    <message>
        <source>BRTableSubWidget</source>
        <translation>BRTableSubWidget</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>BRWechatView</name>
    <message>
        <source>BRWechatView</source>
        <translation>BRWechatView</translation>
    </message>
    <message>
        <source>man</source>
        <translation>man</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先：</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>BookMarkView</source>
        <translation>BookMarkView</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>BrOtherappView</name>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
</context>
<context>
    <name>BrWhatsappView</name>
    <message>
        <source>BrWhatsappView</source>
        <translation>BrWhatsappView</translation>
    </message>
    <message>
        <source>man</source>
        <translation>man</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先：</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
</context>
<context>
    <name>CBackupEncryptionNotice</name>
    <message>
        <source>The backup encryption of your device has been turned off. Please turn it on again on your device.</source>
        <translation>デバイスの​バックアップの​暗号化が​オフに​なりました。​デバイスで​再度​オンに​してください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>CBackupFolderPrompt</name>
    <message>
        <source>There is no write permission for this folder, please change to another one.</source>
        <translation>この​フォルダへの​書き込み権限が​ありません。​別の​フォルダを​選択してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>ディレクトリを​開く</translation>
    </message>
</context>
<context>
    <name>CDecodingCheckDig</name>
    <message>
        <source>CDecodingCheckDig</source>
        <translation>CDecodingCheckDig</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>iTunes バックアップは​パスワードで​暗号化されています。​復号するには​パスワードを​入力してください。 </translation>
    </message>
    <message>
        <source>border: 0px solid  #c6c6c6;</source>
        <translation>border: 0px solid  #c6c6c6;</translation>
    </message>
    <message>
        <source>border:0px solid #000000;
background-color: rgb(255, 255, 255);
color: #c6c6c6;</source>
        <translation>border:0px solid #000000;
background-color: rgb(255, 255, 255);
color: #c6c6c6;</translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  パスワード</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>パスワードを​入力してください！</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>CDevConnectGuide</name>
    <message>
        <source>CDevConnectGuide</source>
        <translation>CDevConnectGuide</translation>
    </message>
    <message>
        <source>Device Not Recognized</source>
        <translation>デバイスが​認識されません</translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation>デバイスを​取り外して​再接続してください。​プログラムを​再起動して、​もう一度​接続してください。</translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation>USB 接続を​確認し、​純正の USB ケーブルで​別の USB ポートに​接続してみてください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation>iTunes が​デバイスを​認識できるか​確認してください。​まず iTunes で​認識されることを​確認してください。</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>CEraseDataWid</source>
        <translation>CEraseDataWid</translation>
    </message>
    <message>
        <source>1,7</source>
        <translation>1,7</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning: To avoid any damage to the device, please don&apos;t disconnect it while erasing.</source>
        <translation>警告：​デバイスの​損傷を​防ぐため、​消去中は​デバイスを​取り外さないでください。</translation>
    </message>
    <message>
        <source>color: rgb(120, 120, 120);</source>
        <translation>color: rgb(120, 120, 120);</translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation>選択した​データを​消去中：</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation>カレンダー、​リマインダー</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Kik Attachment</source>
        <translation>Kik の​添付ファイル</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>メッセージの​添付ファイル</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>メモの​添付ファイル</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation>写真と​ビデオ</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari の​キャッシュ</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari の Cookie</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari の履歴</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation>Snapchat</translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation>WeChat の​添付ファイル</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>WhatsApp の​添付ファイル</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation>選択した App の​断片を​消去中：</translation>
    </message>
</context>
<context>
    <name>CEraseRunReport</name>
    <message>
        <source>Erased: %1</source>
        <translation>消去済み：%1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>未消去：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>CImageShowWid</source>
        <translation>CImageShowWid</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>CPhotoTimeCheckBar</source>
        <translation>CPhotoTimeCheckBar</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>photos</source>
        <translation>枚の​写真</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying %1?</source>
        <translation>%1 を​気に入って​いただけましたか？</translation>
    </message>
    <message>
        <source>Please take a moment to rate it. Thanks for your support!</source>
        <translation>評価に​ご協力ください。​ご支援ありがとうございます！</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>評価する</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>CStrangeCheckbox</name>
    <message>
        <source>CStrangeCheckbox</source>
        <translation>CStrangeCheckbox</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>CacheCleanProcessView</source>
        <translation>CacheCleanProcessView</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>一時ファイルを​削除中です。​問題を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>約 %1 分</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>削除を​停止すると、​一部の​データは​削除されません。​停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>CallLogView</source>
        <translation>CallLogView</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime 発信</translation>
    </message>
    <message>
        <source>incoming facetime missed</source>
        <translation>FaceTime 不在着信</translation>
    </message>
    <message>
        <source>incoming missed</source>
        <translation>不在着信</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>CallendarView</source>
        <translation>CallendarView</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル： </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>メモ： </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>CommomImgCtrlLabel</name>
    <message>
        <source>CommomImgCtrlLabel</source>
        <translation>CommomImgCtrlLabel</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CommonImgCtrl</name>
    <message>
        <source>CommonImgCtrl</source>
        <translation>CommonImgCtrl</translation>
    </message>
</context>
<context>
    <name>CompleteEraseView</name>
    <message>
        <source>CompleteEraseView</source>
        <translation>CompleteEraseView</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing...               </source>
        <translation>復元不可能な​消去を​開始しています​...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. デバイスに&amp;quot;ストレージの​空き領域が​ほとんどありません&amp;quot;と​表示される​場合が​ありますが、​ご心配なく。&amp;quot;完了&amp;quot;を​タップして​続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. デバイスを​取り外さないでください。</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(Error code: %1)</source>
        <translation>申し訳ありません。​書き込みに​失敗しました！​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>復元不可能な​消去を​途中で​停止すると、​データや​デバイスが​損傷する​可能性が​あります。​今すぐ​停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>color: rgb(31, 132, 240);</source>
        <translation>color: rgb(31, 132, 240);</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>ContactView</source>
        <translation>ContactView</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DevConnectNullView</name>
    <message>
        <source>DevConnectNullView</source>
        <translation>DevConnectNullView</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#484848;&quot;&gt;Please Connect Your iOS Device to PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#484848;&quot;&gt;iOS デバイスを PC に​接続してください&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;注意：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;br&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. コンピュータに​接続したら、​パスコードを​入力して​デバイスの​ロックを​解除してください。&lt;br&gt;2. USB 接続を​確認してください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;デバイスが​認識されませんか？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DevConnectSucceedView</name>
    <message>
        <source>DevConnectSucceedView</source>
        <translation>DevConnectSucceedView</translation>
    </message>
    <message>
        <source>Release Space in One Click</source>
        <translation>ワンクリックで​空き領域を​確保</translation>
    </message>
    <message>
        <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
        <translation>ジャンク​ファイルの​削除と​写真の​圧縮で​空き領域を​確保します。</translation>
    </message>
    <message>
        <source>Clear up Unused Apps</source>
        <translation>使っていない App を​整理</translation>
    </message>
    <message>
        <source>Uninstall unused apps to free up more storage.</source>
        <translation>使っていない App を​アンインストールして、​ストレージの​空き領域を​増やします。</translation>
    </message>
</context>
<context>
    <name>DevConnectView</name>
    <message>
        <source>DevConnectView</source>
        <translation>DevConnectView</translation>
    </message>
    <message>
        <source>Connecting the device, please wait for a moment...</source>
        <translation>デバイスに​接続中です。​しばらく​お待ちください​...</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>DeviceInfoWidget</source>
        <translation>DeviceInfoWidget</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
</context>
<context>
    <name>DeviceNotConnectView</name>
    <message>
        <source>DeviceNotConnectView</source>
        <translation>DeviceNotConnectView</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>DeviceRestartView</source>
        <translation>DeviceRestartView</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>データを​消去中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>デバイスの​ストレージが​不足しているため、​データを​処理できません。​デバイスの​空き領域を​増やしてから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>iTunes に​不明な​エラーが​発生している​可能性が​あります。​iTunes を​アンインストールして​再インストールしてください。​iTunes が​最新バージョンであることを​確認してから、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>デバイスが​パスコードで​ロックされているため、​Vorel Pro は​デバイスを​消去できませんでした。​消去する​前に、​デバイスで​パスコードを​入力する​必要が​あります。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>不明な​理由で​データの​消去に​失敗しました。​プログラムを​再起動して、​もう一度お試しください。​（エラーコード：​%1）</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>データを​消去中...</translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation>データを​分析中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>次の​処理：​デバイスを​再起動</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>再起動中です。​再起動後に​デバイスの​ロックを​解除してください​...</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>次の​処理：​完了</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>次の​処理：​復元不可能な​消去</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>データの​消去に​失敗しました</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation>接続が​タイムアウトしました！​デバイスを​取り外して​再接続し、​ロックを​解除してから​「OK」を​クリックして​続行してください。 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>停止すると、​データや​デバイスが​損傷する​可能性が​あります。​今すぐ​停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセル中です。​しばらく​お待ちください​...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>EraseAllDataFailureView</source>
        <translation>EraseAllDataFailureView</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>操作エラー</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;失敗した​理由&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>データ削除</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        一部の​データを​消去できませんでした： </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             プライベート​データと​システム設定を​消去</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             デバイスの​空き領域を​埋める</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   ホーム</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>ユーザーにより​操作が​停止されました</translation>
    </message>
    <message>
        <source>The device was disconnected</source>
        <translation>デバイスの接続が切断されました</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>EraseAllDataFinishedView</source>
        <translation>EraseAllDataFinishedView</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>color: #484848;</source>
        <translation>color: #484848;</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>すべての​データが​消去されました。</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation>デバイスに​アクセスするには、​デバイスを​設定してください。</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>友達と​共有：</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>EraseAllDataProcessView</source>
        <translation>EraseAllDataProcessView</translation>
    </message>
    <message>
        <source>color: #484848;</source>
        <translation>color: #484848;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scanning, please wait...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;スキャン中です。​お待ちください​...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>スキャン中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>再起動中です。​再起動後に​デバイスの​ロックを​解除してください​...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>消去中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>次の​処理：​デバイスを​再起動</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>停止すると、​データや​デバイスが​損傷する​可能性が​あります。​今すぐ​停止しますか？</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>停止すると、​データや​デバイスが​損傷する​可能性が​あります。​今すぐ​停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセル中です。​しばらく​お待ちください​...</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation>接続が​タイムアウトしました！​デバイスを​取り外して​再接続し、​ロックを​解除してから​「OK」を​クリックして​続行してください。</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>EraseAllDataView</source>
        <translation>EraseAllDataView</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>color: #484848;</source>
        <translation>color: #484848;</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>すべての​データを​消去</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. ミュージックや​ナビなど、​バックグラウンドの App を​すべて閉じてください。</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. デバイスで​アップデート中の App が​ある​場合は、​完了するまで​お待ちください。</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. 必要な​データが​すべてバックアップされていることを​確認してください。</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>セキュリティ​レベル：</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>確認のため</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>「削除」か「delete」</translation>
    </message>
    <message>
        <source>color: #2990ff;</source>
        <translation>color: #2990ff;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>と​入力してください。</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     ホーム</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ​消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;高&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;中&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;低&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>入力が​正しくありません。​もう一度​「削除」か​「delete」と​入力してください。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>デバイスの​すべての​データが​完全に​消去されます。​続行しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>EraseDataView</source>
        <translation>EraseDataView</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>データを​消去中...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>消去を​停止すると、​データや​デバイスが​損傷する​可能性が​あります。​今すぐ​停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>EraseImageControls</name>
    <message>
        <source>EraseImageControls</source>
        <translation>EraseImageControls</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>EraseSafeConfirm</source>
        <translation>EraseSafeConfirm</translation>
    </message>
    <message>
        <source>bigImage</source>
        <translation>bigImage</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>削除済み​ファイルを​消去</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. ミュージックや​ナビなど、​バックグラウンドの App を​すべて閉じてください。</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. デバイスで​アップデート中の App が​ある​場合は、​完了するまで​お待ちください。</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. 必要な​データが​すべてバックアップされていることを​確認してください。</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>セキュリティ​レベル：</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>確認のため</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>「削除」か「delete」</translation>
    </message>
    <message>
        <source>color: rgb(65, 153, 248);</source>
        <translation>color: rgb(65, 153, 248);</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>と​入力してください。</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      戻る</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ​消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;高&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;中&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;低&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>データの​消去には​約 %1 分かかります。​消去中に​停止すると、​デバイスが​損傷する​可能性が​あります。​続行しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>入力が​正しくありません。​もう一度​「削除」か​「delete」と​入力してください。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>EraseTabPage</source>
        <translation>EraseTabPage</translation>
    </message>
    <message>
        <source>color: rgb(72, 72, 72);</source>
        <translation>color: rgb(72, 72, 72);</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>color: rgb(41, 144, 255);line-height:20;</source>
        <translation>color: rgb(41, 144, 255);line-height:20;</translation>
    </message>
    <message>
        <source>For iOS 11.4.1 and later device, please enable “USB Accessories” in “Settings &gt; Touch ID &amp; Passcode” to ensure successful erasure.</source>
        <translation>iOS 11.4.1 以降の​デバイスでは、​消去を​確実に​行うため、​「設定 &gt; Touch ID と​パスコード」で​「USB アクセサリ」を​オンに​してください。</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Note: To permanently erase iPhone data, please disable Find My iPhone first.</source>
        <translation>注意：​iPhone の​データを​完全に​消去するには、​まず​「iPhone を​探す」を​オフに​してください。</translation>
    </message>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation>注意：​iPhone の​データを​完全に​消去するには、​まず​&lt; a href = &quot;​%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;「iPhone を​探す」を​オフ&lt;/span&gt;&lt;/a&gt;に​してください。</translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation>パスワードが​正しくありません！</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>デバイスが​アクティベートされていません。​デバイスを​設定してください！</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>他の​機能を​使用する​前に、​まず​デバイスを​設定して​アクティベートしてください。</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>EraseTipDialog</source>
        <translation>EraseTipDialog</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>color: rgb(41, 144, 255);</source>
        <translation>color: rgb(41, 144, 255);</translation>
    </message>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>link1</source>
        <translation>link1</translation>
    </message>
    <message>
        <source>link2</source>
        <translation>link2</translation>
    </message>
    <message>
        <source>link3</source>
        <translation>link3</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Your backup files had been password-encrypted. Please remove your encryption from iTunes and try it again.</source>
        <translation>バックアップファイルは​パスワードで​暗号化されています。​iTunes で​暗号化を​解除してから、​もう一度お試しください。</translation>
    </message>
    <message>
        <source>How to remove your backup encryption?</source>
        <translation>バックアップの​暗号化を​解除するには？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>続行する​前に、​デバイスで​「iPhone を​探す」を​オフに​してください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;「iPhone を​探す」を​オフに​するには？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;「iPhone を​探す」を​オフに​しても、​この​ポップアップが​表示されますか？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; to remove it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;「iPhone を​探す」を​オフに​できない​場合は、&lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; で解除してみてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Brintor Vorel Pro.</source>
        <translation>Brintor Vorel Pro で​続行する​前に、​パスコードを​入力して​デバイスの​ロックを​解除する​必要が​あります。</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>ErasingReturnView</source>
        <translation>ErasingReturnView</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>ユーザーにより​停止されました</translation>
    </message>
    <message>
        <source>data unrecovery imge1</source>
        <translation>data unrecovery imge1</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>データ削除</translation>
    </message>
    <message>
        <source>data unrecovery imge2</source>
        <translation>data unrecovery imge2</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      ホーム</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>FillDataProcessView</source>
        <translation>FillDataProcessView</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing...               </source>
        <translation>復元不可能な​消去を​開始しています​...               </translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. デバイスに​「ストレージの​空き領域が​ほとんどありません」と​表示される​場合が​ありますが、​ご心配なく。​「完了」を​タップして​続行してください。</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. デバイスを​取り外さないでください。</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>復元不可能な​消去を​途中で​停止すると、​データや​デバイスが​損傷する​可能性が​あります。​今すぐ​停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>color: rgb(31, 132, 240);</source>
        <translation>color: rgb(31, 132, 240);</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>ImageCompressionFinshed</source>
        <translation>ImageCompressionFinshed</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>has been released by lossless compression</source>
        <translation>を​ロスレス圧縮で​解放しました</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>友達と​共有：</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>おめでとうございます！​クリーンアップ完了。</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>クリーンアップを​停止しました！</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>を​解放しました！</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>を​解放しました。</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>おめでとうございます！​書き出しが​完了しました。</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>おめでとうございます！​削除が​完了しました。</translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation>圧縮を​停止しました！</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>デバイスに​削除できる大きい​ファイルは​ありません。</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>選択した​Appを​すべて削除しました。</translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation>iOS デバイスと PC/iTunes の​間で​音楽を​転送したいなら、</translation>
    </message>
    <message>
        <source>check Brintor Chordway</source>
        <translation>Brintor Chordway を​お試しください</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>バックアップフォルダを​開く</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>書き出しフォルダを​開く</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>ImageCompressionScanReslut</source>
        <translation>ImageCompressionScanReslut</translation>
    </message>
    <message>
        <source>600MB</source>
        <translation>600MB</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera&apos;s photo space.</source>
        <translation>ロスレス圧縮で、​カメラの​写真が​使う​容量を​約 75% 削減できます。</translation>
    </message>
    <message>
        <source>0KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>選択した​写真を PC に​書き出して iOS デバイスから​削除し、​さらに​空き領域を​増やします。</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>バックアップして​圧縮</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>書き出して​削除</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       戻る</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>写真の​ロスレス圧縮で &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; の​空き領域を​確保できます。</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>写真を​書き出して​削除すると、​最大 &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; を​節約できます</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Before (%1)</source>
        <translation>圧縮前 (%1)</translation>
    </message>
    <message>
        <source>After (%1)</source>
        <translation>圧縮後 (%1)</translation>
    </message>
</context>
<context>
    <name>ImageControls</name>
    <message>
        <source>ImageControls</source>
        <translation>ImageControls</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>ImageExportBrowseView</source>
        <translation>ImageExportBrowseView</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>すべての​写真を​書き出して​削除すると、​節約できる​容量は​最大</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>枚の​写真を​選択、​節約できる​容量</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    戻る</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>書き出しのみ</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>バックアップして​削除</translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation>すべての​選択を​解除</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>ImagePreviewControls</source>
        <translation>ImagePreviewControls</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>CheckBox</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 枚の​写真</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>ImageTextWidget</source>
        <translation>ImageTextWidget</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>JunkCleanScanResultView</source>
        <translation>JunkCleanScanResultView</translation>
    </message>
    <message>
        <source>can be released.</source>
        <translation>を​解放できます。</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      戻る</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>クラッシュログ</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation>iOSが​生成した​不要な​システム使用状況レポートと​Appの​クラッシュログを​消去します。</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>写真キャッシュ</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation>他社製Appが​作成した​カメラロール、​マイフォトストリーム、​写真ライブラリの​キャッシュ​ファイルを​削除します。</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>ダウンロード一時ファイル</translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation>ダウンロードの​中断で​破損し、​一時フォルダに​残った​ファイルを​削除します。</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>ユーザストレージファイル</translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation>他社製Appが​ユーザストレージに​作成した​一時ファイルを​削除します。</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunesキャッシュ</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>iTunesの​同期失敗時に​残った​不完全な​ファイルと​痕跡を​消去します。</translation>
    </message>
</context>
<context>
    <name>LanguageSelectView</name>
    <message>
        <source>LanguageSelectView</source>
        <translation>LanguageSelectView</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>言語を​選択してください</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please restart Vorel Pro to apply your changes.</source>
        <translation>変更を​適用するには、​Vorel Pro を​再起動してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>変更を​適用するため、​プログラムを​再起動します。​しばらく​お待ちください。</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanCheckBox</name>
    <message>
        <source>LargeFilesCleanCheckBox</source>
        <translation>LargeFilesCleanCheckBox</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanPhotoIcon</name>
    <message>
        <source>LargeFilesCleanPhotoIcon</source>
        <translation>LargeFilesCleanPhotoIcon</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>LargeFilesCleanView</source>
        <translation>LargeFilesCleanView</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>次より​大きい​ファイル</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    戻る</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>書き出しのみ</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>バックアップして​削除</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>LargeFilesProcessView</source>
        <translation>LargeFilesProcessView</translation>
    </message>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>大きい​ファイルを​削除中です。​問題を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>写真を​書き出し中です。​異常を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>写真を​削除中です。​異常を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>大きい​ファイルを​書き出し中です。​異常を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>大きい​ファイルを​削除中です。​異常を​避けるため、​デバイスを​使用しないでください。</translation>
    </message>
</context>
<context>
    <name>LockSingtonRun</name>
    <message>
        <source>Vorel Pro cannot start: its lock folder %1 is not a folder that only you can open. Remove it or make it a folder of your own that only you can open, then start Vorel Pro again.</source>
        <translation>Vorel Pro を起動できません：ロックフォルダ %1 は、あなただけが開けるフォルダではありません。このフォルダを削除するか、あなただけが開ける自分のフォルダにしてから、Vorel Pro をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Vorel Pro cannot start: its lock is held by another user or cannot be taken (%1).</source>
        <translation>Vorel Pro を起動できません：ロックはほかのユーザが保持しているか、取得できません（%1）。</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>ワンクリックで
空き領域を​確保</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>すべての​データを​消去</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>削除済み​ファイルを​消去</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>プライベート​データを​消去</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>プライベートな​断片を​消去</translation>
    </message>
    <message>
        <source>Copyright © Brintor Software. All rights reserved.</source>
        <translation>Copyright © Brintor Software. All rights reserved.</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>メッセージ​センター</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>移動すると、​スキャン結果は​保存されません。​移動しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>PostConnectDevTask error!</source>
        <translation>PostConnectDevTask error!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation>接続エラー！​デバイスを​取り外して​再接続し、​ロックを​解除してから​そのまま​お待ちください。  </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation>デバイスの​ロックを​解除して​接続を​信頼してから、​「OK」を​クリックしてください。</translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation>（注意：​「信頼」が​表示されない​場合、​または信頼したのに​デバイスが​接続されない​場合は、​デバイスを​再接続してください。）</translation>
    </message>
    <message>
        <source>you should trust the device!</source>
        <translation>デバイスを​信頼してください！</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>slotConnToDev return value false!</source>
        <translation>slotConnToDev return value false!</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>データの​上書きを​防ぐため、​本プログラムの​実行中は iTunes を​起動したり​ファイルを​同期したり​しないでください。</translation>
    </message>
    <message>
        <source>Please kindly note: The program can&apos;t be normally used without installing iTunes on your computer. Therefore, please download and install iTunes on your computer firstly to let the program run successfully.</source>
        <translation>ご注意：​コンピュータに iTunes が​インストールされていないと、​本プログラムは​正常に​動作しません。​まず iTunes を​ダウンロードして​コンピュータに​インストールしてください。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>プログラムを​終了しますか？</translation>
    </message>
    <message>
        <source>The erasing in progress will be stopped and will not finish.</source>
        <translation>実行中の​消去は​停止され、​完了しません。</translation>
    </message>
    <message>
        <source>The device was disconnected before the task was completed. Nothing more was erased or cleaned on it. Please reconnect your device and try again.</source>
        <translation>タスクの​完了前に​デバイスの​接続が​切断されました。​これ以上デバイス上の​データは​消去も​クリーンアップも​されていません。​デバイスを​再接続して、​もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>MessageView</source>
        <translation>MessageView</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先：</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>テキスト​メッセージ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>テキスト​メッセージ</translation>
    </message>
</context>
<context>
    <name>MyMessageControl</name>
    <message>
        <source>MyMessageControl</source>
        <translation>MyMessageControl</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>時刻： </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル： </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>メモ： </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>OneKeyCleanResultView</source>
        <translation>OneKeyCleanResultView</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> を​さらに​解放できます。</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> を​解放しました！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻ると、​スキャン結果は​保存されません。​戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>ジャンク​ファイル：</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>一時ファイル：</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>写真：</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>大きい​ファイル：</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>App：</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>OneKeyCleanView</source>
        <translation>OneKeyCleanView</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>ジャンク​ファイル</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大きい​ファイル</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>高速スキャン</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>前回の​使用</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>解放した​容量の​合計</translation>
    </message>
    <message>
        <source>3.2GB</source>
        <translation>3.2GB</translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>デバイスを​リフレッシュ！</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>iOS デバイスの​空き領域を​簡単に​確保できます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>スキャン完了！​これ以上の​クリーンアップは​不要です。</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>OneScanResultSubWidget</source>
        <translation>OneScanResultSubWidget</translation>
    </message>
    <message>
        <source>About</source>
        <translation>約</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>iPhone の​一時ファイルが​少ないため、​クリーンアップは​不要です。</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>最大節約量 </translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>PhotoView</source>
        <translation>PhotoView</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべての​ファイル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>バイト</translation>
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
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod touch!</source>
        <translation>iPhone/iPad/iPod touch から​プライベート​データを​完全に​消去！</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>SafariCache</source>
        <translation>SafariCache</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>SafariCookie</source>
        <translation>SafariCookie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>SafariHistory</source>
        <translation>SafariHistory</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>SafeLevelSettingDialog</name>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>color: #787878;</source>
        <translation>color: #787878;</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>低レベル​（クイック消去）</translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation>データを​完全に​削除する最も速い​方法で、​他の​方法の 2 倍の​速さです。​ファイルを​破壊し、​復元できないように​します。</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>中レベル​（1 回、​推奨）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro が​プライベート​データを​完全に​上書きし、​消去した​ファイルを 100% 復元不可能に​します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>高レベル​（2 回）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;デバイスに​プライベートな​ファイル​（銀行の​記録、​パスワード、​財務データなど）を​保存していた​場合は、​この​オプションを​強く​おすすめします。​適用される​セキュリティ基準は​米国国防総省の DoD 5220.22-M に​準拠しています。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Set security level</source>
        <translation>セキュリティ​レベルの​設定</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>ScanAnalyzeView</source>
        <translation>ScanAnalyzeView</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>color: rgb(72, 72, 72);</source>
        <translation>color: rgb(72, 72, 72);</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>データを​読み込み中です。​お待ちください​...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>background-color: #e6e6e6;</source>
        <translation>background-color: #e6e6e6;</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>分析を​停止すると、​データを​スキャンできません。​停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセル中です。​しばらく​お待ちください​...</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>ScanProcessWidget</source>
        <translation>ScanProcessWidget</translation>
    </message>
    <message>
        <source>You can save</source>
        <translation>節約可能な​容量</translation>
    </message>
</context>
<context>
    <name>ScanResultWidget</name>
    <message>
        <source>ScanResultWidget</source>
        <translation>ScanResultWidget</translation>
    </message>
    <message>
        <source>You can save</source>
        <translation>節約可能な​容量</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
</context>
<context>
    <name>ScanningData</name>
    <message>
        <source>ScanningData</source>
        <translation>ScanningData</translation>
    </message>
    <message>
        <source>No data scanned</source>
        <translation>スキャンされた​データは​ありません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation>データが​スキャンされませんか？​デバイスが iTunes で​バックアップできることを​確認してください。​バックアップできる​場合は、 </translation>
    </message>
    <message>
        <source>check here</source>
        <translation>こちら</translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation> から​ご報告いただき、​改善に​ご協力ください。</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>TaskExecuteView</source>
        <translation>TaskExecuteView</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>ジャンク​ファイルを​削除中です。​お待ちください。 </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>写真を​書き出し中 </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>節約中 </translation>
    </message>
</context>
<context>
    <name>TaskHeadWidget</name>
    <message>
        <source>TaskHeadWidget</source>
        <translation>TaskHeadWidget</translation>
    </message>
    <message>
        <source> can free up </source>
        <translation> では </translation>
    </message>
    <message>
        <source> more space for you.</source>
        <translation> の​空き領域を​解放できます。</translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>TaskWidget</source>
        <translation>TaskWidget</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機中</translation>
    </message>
</context>
<context>
    <name>VoiceMemos</name>
    <message>
        <source>VoiceMemos</source>
        <translation>VoiceMemos</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべての​チェックを​外す</translation>
    </message>
</context>
<context>
    <name>WeChatContentShow</name>
    <message>
        <source>WeChatContentShow</source>
        <translation>WeChatContentShow</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
</TS>
