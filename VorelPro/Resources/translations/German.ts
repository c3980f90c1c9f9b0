<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>     Zurück</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>      </source>
        <translation>      </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Ausgewählte Apps entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BRCustomWidget</name>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>BREraseAllDataModel</name>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler bei iTunes vor. Deinstallieren Sie iTunes und installieren Sie es erneut, um das Problem zu beheben. Stellen Sie sicher, dass Sie die neueste Version von iTunes verwenden, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät konnte nicht analysiert werden. Richten Sie Ihr Gerät zuerst ein, stellen Sie sicher, dass Sie auf den Home-Bildschirm zugreifen können, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Ihr PC hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Laufwerk mit dem meisten freien Speicher frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro konnte Ihr Gerät nicht löschen, da es mit einem Code gesperrt ist. Sie müssen den Code auf dem Gerät eingeben, bevor es gelöscht werden kann. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Entsperren Sie Ihr Gerät und tippen Sie in der Meldung auf dem Gerät auf „Vertrauen“, bevor Sie fortfahren. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist aus unbekanntem Grund fehlgeschlagen. Starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Alle Daten löschen </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Löschen Sie alle Daten dauerhaft, damit Ihre privaten Daten vollständig verschwinden.</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Nächster Schritt: Daten löschen</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertigstellen</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Nächster Schritt: Unwiderrufliches Löschen</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scannen, bitte warten ...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist wegen eines unbekannten Fehlers fehlgeschlagen. Starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
</context>
<context>
    <name>BREraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Nächster Schritt: Daten analysieren</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertigstellen</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Die ausgewählten Dateien wurden vollständig gelöscht.</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Gelöschte Dateien löschen </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Löschen Sie bereits gelöschte Dateien endgültig – Ihre Geheimnisse sind für immer weg.</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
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
        <translation>Möglicherweise liegt ein unbekannter Fehler bei iTunes vor. Deinstallieren Sie iTunes und installieren Sie es erneut, um das Problem zu beheben. Stellen Sie sicher, dass Sie die neueste Version von iTunes verwenden, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät konnte nicht analysiert werden. Richten Sie Ihr Gerät zuerst ein, stellen Sie sicher, dass Sie auf den Home-Bildschirm zugreifen können, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Ihr PC hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Laufwerk mit dem meisten freien Speicher frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro konnte Ihr Gerät nicht löschen, da es mit einem Code gesperrt ist. Sie müssen den Code auf dem Gerät eingeben, bevor es gelöscht werden kann. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Entsperren Sie Ihr Gerät und tippen Sie in der Meldung auf dem Gerät auf „Vertrauen“, bevor Sie fortfahren. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist aus unbekanntem Grund fehlgeschlagen. Starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Unvollständige private Fragmente löschen</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation>Die umfassendste und gründlichste Löschung für Drittanbieter-Apps!</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Privatfragmente löschen</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Nächster Schritt: Daten analysieren</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Nächster Schritt: Daten löschen</translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Die ausgewählten Daten wurden vollständig gelöscht.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>BRErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Nächster Schritt: Daten analysieren</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertigstellen</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Die ausgewählten Dateien wurden vollständig gelöscht.</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Private Daten löschen </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Löschen Sie private Daten sicher – ohne Sorge vor Datenlecks.</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Private Fragmente dauerhaft löschen – So bleiben Ihre privaten Daten sicher und vor Datenlecks geschützt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>     Zurück</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Glückwunsch! Bereinigung abgeschlossen.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>freigegeben!</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Glückwunsch! Komprimierung erfolgreich.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Bereinigung gestoppt!</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Die Bereinigung ist wegen eines unbekannten Fehlers fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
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
        <translation>Ca. %1 Minute(n)</translation>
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
        <translation>Scannen, bitte warten ...</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stopp</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Gelöschte Daten</translation>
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
        <translation>   Zurück</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler bei iTunes vor. Deinstallieren Sie iTunes und installieren Sie es erneut, um das Problem zu beheben. Stellen Sie sicher, dass Sie die neueste Version von iTunes verwenden, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät konnte nicht analysiert werden. Richten Sie Ihr Gerät zuerst ein, stellen Sie sicher, dass Sie auf den Home-Bildschirm zugreifen können, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Ihr PC hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Laufwerk mit dem meisten freien Speicher frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro konnte Ihr Gerät nicht löschen, da es mit einem Code gesperrt ist. Sie müssen den Code auf dem Gerät eingeben, bevor es gelöscht werden kann. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Entsperren Sie Ihr Gerät und tippen Sie in der Meldung auf dem Gerät auf „Vertrauen“, bevor Sie fortfahren. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist aus unbekanntem Grund fehlgeschlagen. Starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Kalender,
Erinnerungen</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation>Fotos &amp;
Videos</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachmemos</translation>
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
        <translation>Safari-Cookies</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari-Cache</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Nachrichten-
Anhänge</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Notizen-
Anhänge</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Kik-
Anhänge</translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation>WhatsApp-
Anhänge</translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation>WeChat-
Anhänge</translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation>Private Daten</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Daten werden geladen, bitte warten ...</translation>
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
        <translation>WeChat-
Anhänge-%1</translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
        <translation>WeChat-Anhänge-%1</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>Einträge gefunden.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Wenn Sie den Scan stoppen, werden einige Daten nicht gefunden. Möchten Sie wirklich stoppen?</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>Wenn Sie die Analyse stoppen, können keine Daten gescannt werden. Möchten Sie wirklich stoppen?</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>WeChat-1</source>
        <translation>WeChat-1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-1</source>
        <translation>WeChat-
Anhänge-1</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Ihr Gerät wird gescannt. Bitte verwenden Sie das Gerät nicht, um Probleme zu vermeiden.</translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation>   können zusätzlich freigegeben werden</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>Auf Ihre Apps konnte nicht zugegriffen werden. Geben Sie Ihren Code ein, um das Gerät zu entsperren. Klicken Sie dann auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Wenn Sie den Scan stoppen, werden einige Daten nicht gefunden. Möchten Sie wirklich stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Canceling, please wait a moment...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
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
        <translation>An:</translation>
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
        <translation>Titel</translation>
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
        <translation>An:</translation>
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
        <translation>Die Verschlüsselung der Backups deines Geräts wurde deaktiviert. Aktiviere sie auf dem Gerät wieder.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CBackupFolderPrompt</name>
    <message>
        <source>There is no write permission for this folder, please change to another one.</source>
        <translation>Für diesen Ordner besteht keine Schreibberechtigung. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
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
        <translation>Ihr iTunes-Backup ist mit einem Passwort verschlüsselt. Bitte geben Sie hier Ihr Passwort ein, um es zu entschlüsseln. </translation>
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
        <translation>  Passwort</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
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
        <translation>Gerät nicht erkannt</translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation>Trennen Sie Ihr Gerät und schließen Sie es erneut an. Starten Sie das Programm neu und verbinden Sie es erneut.</translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation>Prüfen Sie die USB-Verbindung und versuchen Sie es mit dem Originalkabel an einem anderen USB-Anschluss.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation>Prüfen Sie, ob iTunes Ihr Gerät erkennt. Stellen Sie zuerst sicher, dass iTunes es erkennen kann.</translation>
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
        <translation>Warnung: Um Schäden am Gerät zu vermeiden, trennen Sie es während des Löschvorgangs nicht.</translation>
    </message>
    <message>
        <source>color: rgb(120, 120, 120);</source>
        <translation>color: rgb(120, 120, 120);</translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation>Ausgewählte Daten werden gelöscht:</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation>Kalender, Erinnerungen</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakte</translation>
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
        <translation>Kik-Anhänge</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>Nachrichten-Anhänge</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>Notizen-Anhänge</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation>Fotos &amp; Videos</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari-Cache</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari-Cookies</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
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
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation>WeChat-Anhänge</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>WhatsApp-Anhänge</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation>Ausgewählte App-Fragmente werden gelöscht:</translation>
    </message>
</context>
<context>
    <name>CEraseRunReport</name>
    <message>
        <source>Erased: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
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
        <translation>Alle auswählen</translation>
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
        <translation>Fotos</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying %1?</source>
        <translation>Gefällt dir %1?</translation>
    </message>
    <message>
        <source>Please take a moment to rate it. Thanks for your support!</source>
        <translation>Nimm dir kurz Zeit für eine Bewertung. Danke für deine Unterstützung!</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Temporäre Dateien werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Ca. %1 Minute(n)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Wenn Sie die Bereinigung stoppen, werden einige Daten nicht gelöscht. Möchten Sie wirklich stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>eingehend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>ausgehend</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime ausgehend</translation>
    </message>
    <message>
        <source>incoming facetime missed</source>
        <translation>FaceTime verpasst</translation>
    </message>
    <message>
        <source>incoming missed</source>
        <translation>verpasst</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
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
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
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
        <translation>Unwiderrufliches Löschen wird gestartet ...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Auf dem Gerät wird möglicherweise die Meldung &amp;quot;Speicher fast voll&amp;quot; angezeigt. Keine Sorge, tippen Sie auf &amp;quot;Fertig&amp;quot;, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Bitte trennen Sie das Gerät nicht.</translation>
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
        <translation>Leider ist das Auffüllen fehlgeschlagen! (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Wenn Sie das unwiderrufliche Löschen stoppen, können Ihre Daten oder Ihr Gerät beschädigt werden. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#484848;&quot;&gt;Bitte verbinden Sie Ihr iOS-Gerät mit dem PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Hinweis:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;br&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Geben Sie nach dem Verbinden mit dem Computer den Code ein, um Ihr Gerät zu entsperren.&lt;br&gt;2. Bitte prüfen Sie die USB-Verbindung.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Ihr Gerät wird nicht erkannt?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Speicher mit einem Klick freigeben</translation>
    </message>
    <message>
        <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
        <translation>Speicher zurückgewinnen durch Junk-Bereinigung und Fotokomprimierung.</translation>
    </message>
    <message>
        <source>Clear up Unused Apps</source>
        <translation>Unbenutzte Apps entfernen</translation>
    </message>
    <message>
        <source>Uninstall unused apps to free up more storage.</source>
        <translation>Deinstallieren Sie unbenutzte Apps, um mehr Speicher freizugeben.</translation>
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
        <translation>Gerät wird verbunden, bitte einen Moment warten ...</translation>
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
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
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
        <translation>Daten werden gelöscht, bitte warten ...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Ihr Gerät hat nicht genügend Speicher, um die Daten zu verarbeiten. Geben Sie Speicherplatz auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler bei iTunes vor. Deinstallieren Sie iTunes und installieren Sie es erneut, um das Problem zu beheben. Stellen Sie sicher, dass Sie die neueste Version von iTunes verwenden, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro konnte Ihr Gerät nicht löschen, da es mit einem Code gesperrt ist. Sie müssen den Code auf dem Gerät eingeben, bevor es gelöscht werden kann. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist aus unbekanntem Grund fehlgeschlagen. Starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Daten werden gelöscht ...</translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation>Daten werden analysiert, bitte warten ...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Neustart läuft. Bitte entsperren Sie Ihr Gerät nach dem Neustart ...</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertigstellen</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Nächster Schritt: Unwiderrufliches Löschen</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation>Zeitüberschreitung der Verbindung! Trennen Sie Ihr Gerät und schließen Sie es erneut an. Entsperren Sie es dann und klicken Sie auf „OK“, um fortzufahren. </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Wenn Sie stoppen, können Ihre Daten oder Ihr Gerät beschädigt werden. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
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
        <translation>Bedienungsfehler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Warum fehlgeschlagen?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Datenlöschung</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Datenvernichtung</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Einige Daten konnten nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Private Daten und Systemeinstellungen löschen</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Freien Speicher auf dem Gerät auffüllen</translation>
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
        <translation>   Startseite</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Vorgang vom Benutzer gestoppt</translation>
    </message>
    <message>
        <source>The device was disconnected</source>
        <translation>Das Gerät wurde getrennt</translation>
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
        <translation>Alle Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation>Bitte richten Sie Ihr Gerät ein, um darauf zuzugreifen.</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Mit Freunden teilen:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scannen, bitte warten ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Scannen, bitte warten ...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Neustart läuft. Bitte entsperren Sie Ihr Gerät nach dem Neustart ...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Wird gelöscht, bitte warten ...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Wenn Sie stoppen, können Ihre Daten oder Ihr Gerät beschädigt werden. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Wenn Sie stoppen, können Ihre Daten oder Ihr Gerät beschädigt werden. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation>Zeitüberschreitung der Verbindung! Trennen Sie Ihr Gerät und schließen Sie es erneut an. Entsperren Sie es dann und klicken Sie auf „OK“, um fortzufahren.</translation>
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
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Bitte schließen Sie alle Hintergrund-Apps, z. B. Musik, Navigation usw.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Falls Apps auf dem Gerät aktualisiert werden, warten Sie bitte, bis dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Bitte stellen Sie sicher, dass Sie alle benötigten Daten gesichert haben.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Bitte geben Sie</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;löschen&apos; oder &apos;delete&apos;</translation>
    </message>
    <message>
        <source>color: #2990ff;</source>
        <translation>color: #2990ff;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>zur Bestätigung ein.</translation>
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
        <translation>     Startseite</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Hoch&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Mittel&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Niedrig&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Die Eingabe ist leider falsch. Bitte geben Sie erneut „löschen“ oder „delete“ ein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Dadurch werden alle Daten auf Ihrem Gerät vollständig gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Daten werden gelöscht ...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Wenn Sie das Löschen stoppen, können Ihre Daten oder Ihr Gerät beschädigt werden. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Bitte schließen Sie alle Hintergrund-Apps, z. B. Musik, Navigation usw.</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Falls Apps auf dem Gerät aktualisiert werden, warten Sie bitte, bis dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Bitte stellen Sie sicher, dass Sie alle benötigten Daten gesichert haben.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Bitte geben Sie</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;löschen&apos; oder &apos;delete&apos;</translation>
    </message>
    <message>
        <source>color: rgb(65, 153, 248);</source>
        <translation>color: rgb(65, 153, 248);</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>zur Bestätigung ein.</translation>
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
        <translation>      Zurück</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Hoch&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Mittel&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Niedrig&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>Das Löschen der Daten dauert etwa %1 Minuten. Wenn Sie den Löschvorgang abbrechen, kann Ihr Gerät beschädigt werden. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Die Eingabe ist leider falsch. Bitte geben Sie erneut „löschen“ oder „delete“ ein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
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
        <translation>Aktivieren Sie bei Geräten mit iOS 11.4.1 oder neuer „USB-Zubehör“ unter „Einstellungen &gt; Touch ID &amp; Code“, damit das Löschen erfolgreich ist.</translation>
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
        <translation>Hinweis: Um iPhone-Daten dauerhaft zu löschen, deaktivieren Sie bitte zuerst „Mein iPhone suchen“.</translation>
    </message>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation>Hinweis: Um iPhone-Daten dauerhaft zu löschen, &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;deaktivieren Sie bitte zuerst „Mein iPhone suchen“&lt;/span&gt;&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation>Das Passwort ist falsch!</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Ihr Gerät wurde nicht aktiviert. Bitte richten Sie Ihr Gerät ein!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Bitte richten Sie Ihr Gerät ein und aktivieren Sie es, bevor Sie andere Funktionen verwenden.</translation>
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
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Your backup files had been password-encrypted. Please remove your encryption from iTunes and try it again.</source>
        <translation>Ihre Backup-Dateien sind mit einem Passwort verschlüsselt. Bitte entfernen Sie die Verschlüsselung in iTunes und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>How to remove your backup encryption?</source>
        <translation>Wie entferne ich die Backup-Verschlüsselung?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Bitte deaktivieren Sie „Mein iPhone suchen“ auf Ihrem Gerät, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Wie deaktiviere ich „Mein iPhone suchen“?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Dieses Fenster erscheint weiterhin, obwohl „Mein iPhone suchen“ deaktiviert ist?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; to remove it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie „Mein iPhone suchen“ nicht deaktivieren können, versuchen Sie es mit &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt;, um es zu entfernen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Brintor Vorel Pro.</source>
        <translation>Sie müssen Ihren Code eingeben, um Ihr Gerät zu entsperren, bevor Sie mit Brintor Vorel Pro fortfahren.</translation>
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
        <translation>Vom Benutzer gestoppt</translation>
    </message>
    <message>
        <source>data unrecovery imge1</source>
        <translation>data unrecovery imge1</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Datenlöschung</translation>
    </message>
    <message>
        <source>data unrecovery imge2</source>
        <translation>data unrecovery imge2</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Datenvernichtung</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Startseite</translation>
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
        <translation>Unwiderrufliches Löschen wird gestartet ...               </translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>1. Auf dem Gerät wird möglicherweise die Meldung „Speicher fast voll“ angezeigt. Keine Sorge, tippen Sie auf „Fertig“, um fortzufahren.</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Bitte trennen Sie das Gerät nicht.</translation>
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
        <translation>Wenn Sie das unwiderrufliche Löschen stoppen, können Ihre Daten oder Ihr Gerät beschädigt werden. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>durch verlustfreie Komprimierung freigegeben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Mit Freunden teilen:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Glückwunsch! Bereinigung abgeschlossen.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Bereinigung gestoppt!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>freigegeben!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>freigegeben.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Glückwunsch! Export erfolgreich.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Glückwunsch! Erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation>Komprimierung gestoppt!</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Keine großen Dateien zum Löschen vorhanden.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Alle ausgewählten Apps wurden entfernt.</translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation>Möchten Sie Musik zwischen iOS-Gerät und PC/iTunes übertragen?</translation>
    </message>
    <message>
        <source>check Brintor Chordway</source>
        <translation>Testen Sie Brintor Chordway</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Backup-Ordner öffnen</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Export-Ordner öffnen</translation>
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
        <translation>Verlustfreie Komprimierung gibt etwa 75 % des Speichers Ihrer Kamerafotos frei.</translation>
    </message>
    <message>
        <source>0KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exportieren Sie ausgewählte Fotos auf den PC und löschen Sie sie vom iOS-Gerät, um mehr Speicher zu sparen.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Sichern &amp; komprimieren</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportieren &amp; löschen</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>Verlustfreie Fotokomprimierung spart &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; Speicher.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Durch Exportieren und Löschen von Fotos sparen Sie bis zu &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Before (%1)</source>
        <translation>Vorher (%1)</translation>
    </message>
    <message>
        <source>After (%1)</source>
        <translation>Nachher (%1)</translation>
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
        <translation>Durch Exportieren und Löschen aller Fotos sparen Sie bis zu</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>Fotos ausgewählt, Ersparnis:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Zurück</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Nur exportieren</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Sichern &amp; löschen</translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation>Auswahl aufheben</translation>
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
        <translation>%1 Fotos</translation>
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
        <translation>können freigegeben werden.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Zurück</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Absturzprotokolle</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation>Entfernt überflüssige Nutzungsberichte und App-Absturzprotokolle, die iOS erstellt hat.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Foto-Caches</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation>Löscht Cache-Dateien von Aufnahmen, Mein Fotostream und Mediathek, die Apps von Drittanbietern erstellt haben.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Temporäre Downloads</translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation>Entfernt Dateien, die durch abgebrochene Downloads beschädigt wurden und in temporären Ordnern liegen.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Benutzerspeicher-Dateien</translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation>Entfernt temporäre Dateien, die Apps von Drittanbietern im Benutzerspeicher erstellt haben.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes-Caches</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Entfernt unvollständige Dateien und Spuren fehlgeschlagener iTunes-Synchronisierungen.</translation>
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
        <translation>Bitte wählen Sie eine Sprache</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please restart Vorel Pro to apply your changes.</source>
        <translation>Bitte starten Sie Vorel Pro neu, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>Das Programm wird neu gestartet, um die Änderungen zu übernehmen. Bitte warten.</translation>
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
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>Dateien über</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Zurück</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Nur exportieren</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Sichern &amp; löschen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Große Dateien werden gelöscht. Bitte verwenden Sie das Gerät nicht, um Probleme zu vermeiden.</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Fotos werden exportiert. Bitte verwenden Sie das Gerät nicht, um Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Fotos werden gelöscht. Bitte verwenden Sie das Gerät nicht, um Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Große Dateien werden exportiert. Bitte verwenden Sie das Gerät nicht, um Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Große Dateien werden gelöscht. Bitte verwenden Sie das Gerät nicht, um Störungen zu vermeiden.</translation>
    </message>
</context>
<context>
    <name>LockSingtonRun</name>
    <message>
        <source>Vorel Pro cannot start: its lock folder %1 is not a folder that only you can open. Remove it or make it a folder of your own that only you can open, then start Vorel Pro again.</source>
        <translation>Vorel Pro kann nicht starten: Der Sperrordner %1 ist kein Ordner, den nur Sie öffnen können. Entfernen Sie ihn oder machen Sie ihn zu Ihrem eigenen Ordner, den nur Sie öffnen können, und starten Sie Vorel Pro dann erneut.</translation>
    </message>
    <message>
        <source>Vorel Pro cannot start: its lock is held by another user or cannot be taken (%1).</source>
        <translation>Vorel Pro kann nicht starten: Die Sperre wird von einem anderen Benutzer gehalten oder kann nicht gesetzt werden (%1).</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Speicher mit
1 Klick freigeben</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Privatfragmente löschen</translation>
    </message>
    <message>
        <source>Copyright © Brintor Software. All rights reserved.</source>
        <translation>Copyright © Brintor Software. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Nachrichtencenter</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Wenn Sie die Seite verlassen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PostConnectDevTask error!</source>
        <translation>PostConnectDevTask error!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation>Verbindungsfehler! Trennen Sie Ihr Gerät und schließen Sie es erneut an. Entsperren Sie es dann und warten Sie, bis es weitergeht.  </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation>Bitte entsperren Sie Ihr Gerät und vertrauen Sie der Verbindung. Klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation>(Hinweis: Wenn die Option „Vertrauen“ nicht erscheint oder bereits bestätigt wurde, das Gerät aber nicht verbunden ist, schließen Sie das Gerät bitte erneut an.)</translation>
    </message>
    <message>
        <source>you should trust the device!</source>
        <translation>Sie müssen dem Gerät vertrauen!</translation>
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
        <translation>Starten Sie iTunes nicht und synchronisieren Sie keine Dateien, während das Programm läuft, um ein Überschreiben von Daten zu vermeiden.</translation>
    </message>
    <message>
        <source>Please kindly note: The program can&apos;t be normally used without installing iTunes on your computer. Therefore, please download and install iTunes on your computer firstly to let the program run successfully.</source>
        <translation>Bitte beachten Sie: Das Programm kann ohne installiertes iTunes nicht normal verwendet werden. Bitte laden Sie daher zuerst iTunes herunter und installieren Sie es auf Ihrem Computer, damit das Programm einwandfrei läuft.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>The erasing in progress will be stopped and will not finish.</source>
        <translation>Das laufende Löschen wird abgebrochen und nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The device was disconnected before the task was completed. Nothing more was erased or cleaned on it. Please reconnect your device and try again.</source>
        <translation>Das Gerät wurde getrennt, bevor die Aufgabe abgeschlossen war. Darauf wurde nichts weiter gelöscht oder bereinigt. Verbinde dein Gerät erneut und versuche es noch einmal.</translation>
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
        <translation>An:</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>SMS</translation>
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
        <translation>Details</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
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
        <translation> können zusätzlich freigegeben werden.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> freigegeben!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu scannen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Junk-Dateien:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Temporäre Dateien:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Große Dateien:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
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
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Schnellscan</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Insgesamt freigegeben</translation>
    </message>
    <message>
        <source>3.2GB</source>
        <translation>3.2GB</translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Frischen Sie Ihr Gerät auf!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Geben Sie ganz einfach Speicher auf Ihrem iOS-Gerät frei.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scan abgeschlossen! Keine weitere Bereinigung nötig.</translation>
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
        <translation>Ca.</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Zu wenige temporäre Dateien zum Bereinigen.</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Ersparnis bis zu </translation>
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
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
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
        <translation>Löschen Sie Ihre privaten Daten dauerhaft vom iPhone/iPad/iPod touch!</translation>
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
        <translation>Element</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Titel</translation>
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
        <translation>Niedrige Stufe (Schnelllöschung)</translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation>Die schnellste Methode, Ihre Daten dauerhaft zu löschen – doppelt so schnell wie die anderen. Ihre Dateien werden zerstört und sind garantiert nicht wiederherstellbar.</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Mittlere Stufe (1 Durchgang, empfohlen)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro überschreibt Ihre privaten Daten vollständig, sodass die gelöschten Dateien zu 100 % nicht wiederherstellbar sind.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Hohe Stufe (2 Durchgänge)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Option wird dringend empfohlen, wenn Sie private Dateien (z. B. Bankunterlagen, Passwörter, Finanzdaten usw.) auf Ihrem Gerät gespeichert haben. Der angewandte Sicherheitsstandard entspricht dem US-Standard DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set security level</source>
        <translation>Sicherheitsstufe festlegen</translation>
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
        <translation>Daten werden geladen, bitte warten ...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Wenn Sie die Analyse stoppen, können keine Daten gescannt werden. Möchten Sie wirklich stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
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
        <translation>Ersparnis</translation>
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
        <translation>Ersparnis</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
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
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation>Keine Daten gefunden? Bitte prüfen Sie, ob Ihr Gerät über iTunes gesichert werden kann. Falls ja, </translation>
    </message>
    <message>
        <source>check here</source>
        <translation>klicken Sie hier,</translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation> um uns bei der Verbesserung zu helfen.</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Junk-Dateien werden bereinigt. Bitte warten. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Fotos werden exportiert </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Sie sparen </translation>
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
        <translation> kann </translation>
    </message>
    <message>
        <source> more space for you.</source>
        <translation> zusätzlichen Speicher für Sie freigeben.</translation>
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
        <translation>Warten</translation>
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
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle abwählen</translation>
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
