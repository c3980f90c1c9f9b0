<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>     Indietro</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>      </source>
        <translation>      </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Rimuovere le app selezionate?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>BRCustomWidget</name>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
</context>
<context>
    <name>BREraseAllDataModel</name>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Potrebbe esserci un errore sconosciuto in iTunes. Disinstalla e reinstalla iTunes per risolverlo. Assicurati di avere la versione più recente di iTunes e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Il dispositivo non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul dispositivo e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Impossibile analizzare il dispositivo. Configura prima il dispositivo, assicurati di poter accedere alla schermata Home e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Il PC non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul disco con più spazio disponibile e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro non ha potuto cancellare il dispositivo perché è bloccato con un codice. Devi inserire il codice sul dispositivo prima di poterlo cancellare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Sblocca il dispositivo e tocca &quot;Autorizza&quot; nell&apos;avviso visualizzato sul dispositivo prima di continuare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Cancellazione dei dati non riuscita per un motivo sconosciuto. Riavvia il programma e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Cancella tutti i dati </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Cancella definitivamente tutti i dati per far sparire completamente i tuoi dati privati.</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Passaggio successivo: cancella dati</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Passaggio successivo: fine</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Tutti i dati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Passaggio successivo: cancellazione irrecuperabile</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scansione in corso, attendi...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Analisi dei dati non riuscita</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Cancellazione dei dati non riuscita</translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation>Cancellazione dei dati non riuscita a causa di un errore sconosciuto. Riavvia il programma e riprova. (Codice di errore: %1)</translation>
    </message>
</context>
<context>
    <name>BREraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Passaggio successivo: analizza dati</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Passaggio successivo: riavvia dispositivo</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Passaggio successivo: fine</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>I file selezionati sono stati cancellati definitivamente.</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Cancella file eliminati </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Cancella del tutto i file eliminati e i tuoi segreti spariranno per sempre.</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Cancella file eliminati</translation>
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
        <translation>Potrebbe esserci un errore sconosciuto in iTunes. Disinstalla e reinstalla iTunes per risolverlo. Assicurati di avere la versione più recente di iTunes e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Il dispositivo non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul dispositivo e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Impossibile analizzare il dispositivo. Configura prima il dispositivo, assicurati di poter accedere alla schermata Home e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Il PC non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul disco con più spazio disponibile e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro non ha potuto cancellare il dispositivo perché è bloccato con un codice. Devi inserire il codice sul dispositivo prima di poterlo cancellare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Sblocca il dispositivo e tocca &quot;Autorizza&quot; nell&apos;avviso visualizzato sul dispositivo prima di continuare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Cancellazione dei dati non riuscita per un motivo sconosciuto. Riavvia il programma e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Cancella frammenti privati residui</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation>La cancellazione più completa e approfondita per le app di terze parti!</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Cancella frammenti privati</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Passaggio successivo: analizza dati</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Passaggio successivo: cancella dati</translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>I dati selezionati sono stati cancellati completamente.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Analisi dei dati non riuscita</translation>
    </message>
</context>
<context>
    <name>BRErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Passaggio successivo: analizza dati</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Passaggio successivo: riavvia dispositivo</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Passaggio successivo: fine</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>I file selezionati sono stati cancellati definitivamente.</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Cancella dati privati </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Cancella i dati privati in modo sicuro, senza temere fughe di dati.</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Cancella dati privati</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella definitivamente i frammenti privati - Mantieni al sicuro i tuoi dati privati, lontano da fughe di dati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>     Indietro</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Congratulazioni! Pulizia completata.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberati!</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Congratulazioni! Compressione riuscita.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Pulizia interrotta!</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Pulizia non riuscita a causa di un errore sconosciuto. Riprova.</translation>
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
        <translation>Circa %1 minuto/i</translation>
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
        <translation>Scansione in corso, attendi...</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Ferma</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Dati eliminati</translation>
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
        <translation>   Indietro</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Potrebbe esserci un errore sconosciuto in iTunes. Disinstalla e reinstalla iTunes per risolverlo. Assicurati di avere la versione più recente di iTunes e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Il dispositivo non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul dispositivo e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Impossibile analizzare il dispositivo. Configura prima il dispositivo, assicurati di poter accedere alla schermata Home e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Il PC non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul disco con più spazio disponibile e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro non ha potuto cancellare il dispositivo perché è bloccato con un codice. Devi inserire il codice sul dispositivo prima di poterlo cancellare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Sblocca il dispositivo e tocca &quot;Autorizza&quot; nell&apos;avviso visualizzato sul dispositivo prima di continuare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Cancellazione dei dati non riuscita per un motivo sconosciuto. Riavvia il programma e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendario,
Promemoria</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Cronologia di Safari</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation>Foto e
video</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memo Vocali</translation>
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
        <translation>Cookie di Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache di Safari</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Allegati di
Messaggi</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Allegati di
Note</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Allegati di
Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation>Allegati di
WhatsApp</translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation>Allegati di
WeChat</translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation>Dati privati</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Caricamento dei dati, attendi...</translation>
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
        <translation>Allegati di
WeChat-%1</translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
        <translation>Allegati di WeChat-%1</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Analisi dei dati non riuscita</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>record rilevati.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Se interrompi la scansione, alcuni dati non verranno rilevati. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>Se interrompi l&apos;analisi, non sarà possibile scansionare alcun dato. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
    </message>
    <message>
        <source>WeChat-1</source>
        <translation>WeChat-1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-1</source>
        <translation>Allegati di
WeChat-1</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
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
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendi...</translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Scansione del dispositivo in corso. Non usare il dispositivo per evitare problemi.</translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation>   in più possono essere liberati</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>Impossibile accedere alle app. Inserisci il codice per sbloccare il dispositivo, quindi fai clic su &quot;OK&quot; per continuare.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Se interrompi la scansione, alcuni dati non verranno rilevati. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Canceling, please wait a moment...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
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
        <translation>A:</translation>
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
        <translation>Titolo</translation>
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
        <translation>A:</translation>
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
        <translation>La codifica del backup del dispositivo è stata disattivata. Riattivala sul dispositivo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>CBackupFolderPrompt</name>
    <message>
        <source>There is no write permission for this folder, please change to another one.</source>
        <translation>Non hai l&apos;autorizzazione di scrittura per questa cartella. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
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
        <translation>Il backup di iTunes è protetto da password. Inserisci qui la password per decrittografarlo. </translation>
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
        <translation>  Password</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>La password non può essere vuota!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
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
        <translation>Dispositivo non riconosciuto</translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation>Scollega e ricollega il dispositivo. Riavvia il programma e connettilo di nuovo.</translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation>Controlla la connessione USB e prova a collegarlo a un&apos;altra porta USB con il cavo USB originale.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation>Controlla se iTunes riconosce il dispositivo. Assicurati prima che iTunes riesca a riconoscerlo.</translation>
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
        <translation>Avviso: per evitare danni al dispositivo, non scollegarlo durante la cancellazione.</translation>
    </message>
    <message>
        <source>color: rgb(120, 120, 120);</source>
        <translation>color: rgb(120, 120, 120);</translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation>Cancellazione dei dati selezionati:</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation>Calendario, Promemoria</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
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
        <translation>Allegati di Kik</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>Allegati di Messaggi</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>Allegati di Note</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation>Foto e video</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache di Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookie di Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Cronologia di Safari</translation>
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
        <translation>Memo Vocali</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation>Allegati di WeChat</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>Allegati di WhatsApp</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation>Cancellazione dei frammenti delle app selezionate:</translation>
    </message>
</context>
<context>
    <name>CEraseRunReport</name>
    <message>
        <source>Erased: %1</source>
        <translation>Cancellati: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Non cancellati: %1</translation>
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
        <translation>Seleziona tutto</translation>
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
        <translation>foto</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying %1?</source>
        <translation>Ti piace %1?</translation>
    </message>
    <message>
        <source>Please take a moment to rate it. Thanks for your support!</source>
        <translation>Dedica un momento a valutarlo. Grazie per il tuo supporto!</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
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
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Eliminazione dei file temporanei. Non usare il dispositivo per evitare problemi.</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Circa %1 minuto/i</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Se interrompi la pulizia, alcuni dati non verranno eliminati. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>in entrata</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>in uscita</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime in uscita</translation>
    </message>
    <message>
        <source>incoming facetime missed</source>
        <translation>FaceTime persa</translation>
    </message>
    <message>
        <source>incoming missed</source>
        <translation>persa</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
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
        <translation>Titolo: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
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
        <translation>Avvio della cancellazione irrecuperabile...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Sul dispositivo potrebbe comparire l&apos;avviso &amp;quot;Spazio di archiviazione quasi esaurito&amp;quot;. Nessun problema, tocca &amp;quot;Fine&amp;quot; per continuare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Non scollegare il dispositivo.</translation>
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
        <translation>Spiacenti, riempimento non riuscito! (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Interrompere la cancellazione irrecuperabile potrebbe danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#484848;&quot;&gt;Collega il dispositivo iOS al PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Nota:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;br&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Dopo aver collegato il dispositivo al computer, inserisci il codice per sbloccarlo.&lt;br&gt;2. Controlla la connessione USB.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Il dispositivo non viene riconosciuto?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Libera spazio con un clic</translation>
    </message>
    <message>
        <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
        <translation>Recupera spazio pulendo i file inutili e comprimendo le foto.</translation>
    </message>
    <message>
        <source>Clear up Unused Apps</source>
        <translation>Elimina app inutilizzate</translation>
    </message>
    <message>
        <source>Uninstall unused apps to free up more storage.</source>
        <translation>Disinstalla le app inutilizzate per liberare più spazio.</translation>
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
        <translation>Connessione del dispositivo, attendi un momento...</translation>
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
        <translation>Totale</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilizzato</translation>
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
        <translation>Cancellazione dei dati, attendi...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>Il dispositivo non dispone di spazio sufficiente per elaborare i dati. Libera spazio sul dispositivo e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Potrebbe esserci un errore sconosciuto in iTunes. Disinstalla e reinstalla iTunes per risolverlo. Assicurati di avere la versione più recente di iTunes e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro non ha potuto cancellare il dispositivo perché è bloccato con un codice. Devi inserire il codice sul dispositivo prima di poterlo cancellare. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Cancellazione dei dati non riuscita per un motivo sconosciuto. Riavvia il programma e riprova. (Codice di errore: %1)</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Cancellazione dei dati...</translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation>Analisi dei dati, attendi...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Passaggio successivo: riavvia dispositivo</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Riavvio in corso. Sblocca il dispositivo dopo il riavvio...</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Passaggio successivo: fine</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Passaggio successivo: cancellazione irrecuperabile</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Cancellazione dei dati non riuscita</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation>Timeout della connessione! Scollega e ricollega il dispositivo. Quindi sbloccalo e fai clic su &quot;OK&quot; per continuare. </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Interrompere potrebbe danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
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
        <translation>Errore operativo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Perché non è riuscito?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminazione dati</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Cancellazione dati</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Impossibile cancellare alcuni dati: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Cancella dati privati e impostazioni di sistema</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Riempi lo spazio libero del dispositivo</translation>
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
        <translation>   Home</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operazione interrotta dall&apos;utente</translation>
    </message>
    <message>
        <source>The device was disconnected</source>
        <translation>Il dispositivo è stato scollegato</translation>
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
        <translation>Tutti i dati sono stati cancellati.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation>Configura il dispositivo per accedervi.</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Condividi con i tuoi amici:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scansione in corso, attendi...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>Scansione in corso, attendi...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Riavvio in corso. Sblocca il dispositivo dopo il riavvio...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Cancellazione in corso, attendi...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Passaggio successivo: riavvia dispositivo</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Interrompere potrebbe danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Interrompere potrebbe danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation>Timeout della connessione! Scollega e ricollega il dispositivo. Quindi sbloccalo e fai clic su &quot;OK&quot; per continuare.</translation>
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
        <translation>Cancella tutti i dati</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Chiudi tutte le app in background, come Musica, Navigazione, ecc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se sul dispositivo ci sono app in aggiornamento, attendi il completamento.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Assicurati di aver eseguito il backup di tutti i dati necessari.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Livello di sicurezza:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Digita</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;elimina&apos; o &apos;delete&apos;</translation>
    </message>
    <message>
        <source>color: #2990ff;</source>
        <translation>color: #2990ff;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>per confermare.</translation>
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
        <translation>     Home</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Alto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Basso&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>elimina</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Spiacenti, il testo inserito non è corretto. Digita di nuovo &quot;elimina&quot; o &quot;delete&quot;.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Tutti i dati del dispositivo verranno cancellati completamente. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Cancellazione dei dati...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>Interrompere la cancellazione potrebbe danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Cancella file eliminati</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Chiudi tutte le app in background, come Musica, Navigazione, ecc.</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se sul dispositivo ci sono app in aggiornamento, attendi il completamento.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Assicurati di aver eseguito il backup di tutti i dati necessari.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Livello di sicurezza:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Digita</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;elimina&apos; o &apos;delete&apos;</translation>
    </message>
    <message>
        <source>color: rgb(65, 153, 248);</source>
        <translation>color: rgb(65, 153, 248);</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>per confermare.</translation>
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
        <translation>      Indietro</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Alto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Basso&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>La cancellazione dei dati richiederà circa %1 minuti. Se la interrompi, il dispositivo potrebbe danneggiarsi. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>elimina</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Spiacenti, il testo inserito non è corretto. Digita di nuovo &quot;elimina&quot; o &quot;delete&quot;.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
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
        <translation>Sui dispositivi con iOS 11.4.1 o versioni successive, attiva &quot;Accessori USB&quot; in &quot;Impostazioni &gt; Touch ID e codice&quot; per garantire la riuscita della cancellazione.</translation>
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
        <translation>Nota: per cancellare definitivamente i dati dell&apos;iPhone, disattiva prima Trova il mio iPhone.</translation>
    </message>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation>Nota: per cancellare definitivamente i dati dell&apos;iPhone, &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disattiva prima Trova il mio iPhone&lt;/span&gt;&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Il dispositivo non è stato attivato. Configuralo!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Configura e attiva il dispositivo prima di usare qualsiasi altra funzione.</translation>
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
        <translation>Continua</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Your backup files had been password-encrypted. Please remove your encryption from iTunes and try it again.</source>
        <translation>I file di backup sono protetti da password. Rimuovi la codifica in iTunes e riprova.</translation>
    </message>
    <message>
        <source>How to remove your backup encryption?</source>
        <translation>Come rimuovere la codifica del backup?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Disattiva &quot;Trova il mio iPhone&quot; sul dispositivo prima di continuare.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Come si disattiva &quot;Trova il mio iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Questo avviso compare ancora anche se &quot;Trova il mio iPhone&quot; è disattivato?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; to remove it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se non riesci a disattivare &quot;Trova il mio iPhone&quot;, prova &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; per rimuoverlo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Brintor Vorel Pro.</source>
        <translation>Devi inserire il codice per sbloccare il dispositivo prima di continuare con Brintor Vorel Pro.</translation>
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
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>data unrecovery imge1</source>
        <translation>data unrecovery imge1</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminazione dati</translation>
    </message>
    <message>
        <source>data unrecovery imge2</source>
        <translation>data unrecovery imge2</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Cancellazione dati</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Home</translation>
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
        <translation>Avvio della cancellazione irrecuperabile...               </translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>1. Sul dispositivo potrebbe comparire l&apos;avviso &quot;Spazio di archiviazione quasi esaurito&quot;. Nessun problema, tocca &quot;Fine&quot; per continuare.</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Non scollegare il dispositivo.</translation>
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
        <translation>Interrompere la cancellazione irrecuperabile potrebbe danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>liberati con la compressione senza perdita</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Condividi con i tuoi amici:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Congratulazioni! Pulizia completata.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Pulizia interrotta!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberati!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>liberati.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Congratulazioni! Esportazione riuscita.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Congratulazioni! Eliminazione riuscita.</translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation>Compressione interrotta!</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Nessun file di grandi dimensioni da eliminare.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Tutte le app selezionate sono state rimosse.</translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation>Vuoi trasferire musica tra dispositivo iOS e PC/iTunes?</translation>
    </message>
    <message>
        <source>check Brintor Chordway</source>
        <translation>Prova Brintor Chordway</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Apri cartella di backup</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Apri cartella di esportazione</translation>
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
        <translation>Compressione senza perdita per liberare circa il 75% dello spazio delle foto della fotocamera.</translation>
    </message>
    <message>
        <source>0KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Esporta le foto selezionate sul PC ed eliminale dal dispositivo iOS per risparmiare spazio.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Backup e comprimi</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Esporta ed elimina</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Indietro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>La compressione senza perdita può liberare &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; di spazio.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Esportando ed eliminando le foto puoi risparmiare fino a &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Before (%1)</source>
        <translation>Prima (%1)</translation>
    </message>
    <message>
        <source>After (%1)</source>
        <translation>Dopo (%1)</translation>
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
        <translation>Esportando ed eliminando tutte le foto risparmierai fino a</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>foto selezionate per risparmiare</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Indietro</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo esporta</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Backup ed elimina</translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation>Deseleziona tutto</translation>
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
        <translation>%1 foto</translation>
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
        <translation>possono essere liberati.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Indietro</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Log dei crash</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation>Cancella i rapporti di utilizzo del sistema e i log dei crash delle app superflui generati da iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Cache delle foto</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation>Elimina i file di cache di Rullino foto, Streaming foto e Libreria foto creati da app di terze parti.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>File temporanei di download</translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation>Rimuove i file danneggiati da download interrotti rimasti nelle cartelle temporanee.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>File di archivio utente</translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation>Elimina i file temporanei creati da app di terze parti nell’archivio dell’utente.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Cache di iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Elimina i file incompleti e le tracce lasciati da una sincronizzazione iTunes non riuscita.</translation>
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
        <translation>Seleziona una lingua</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please restart Vorel Pro to apply your changes.</source>
        <translation>Riavvia Vorel Pro per applicare le modifiche.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>Il programma verrà riavviato per applicare le modifiche. Attendi.</translation>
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
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>File oltre</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Indietro</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo esporta</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Backup ed elimina</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Eliminazione dei file di grandi dimensioni. Non usare il dispositivo per evitare problemi.</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Esportazione delle foto, non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminazione delle foto, non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Esportazione dei file di grandi dimensioni, non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminazione dei file di grandi dimensioni, non usare il dispositivo per evitare anomalie.</translation>
    </message>
</context>
<context>
    <name>LockSingtonRun</name>
    <message>
        <source>Vorel Pro cannot start: its lock folder %1 is not a folder that only you can open. Remove it or make it a folder of your own that only you can open, then start Vorel Pro again.</source>
        <translation>Vorel Pro non può avviarsi: la cartella di blocco %1 non è una cartella che solo tu puoi aprire. Rimuovila o rendila una tua cartella che solo tu puoi aprire, quindi avvia di nuovo Vorel Pro.</translation>
    </message>
    <message>
        <source>Vorel Pro cannot start: its lock is held by another user or cannot be taken (%1).</source>
        <translation>Vorel Pro non può avviarsi: il blocco è tenuto da un altro utente o non può essere ottenuto (%1).</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Libera spazio
con 1 clic</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Cancella tutti i dati</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Cancella file eliminati</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Cancella dati privati</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Cancella frammenti privati</translation>
    </message>
    <message>
        <source>Copyright © Brintor Software. All rights reserved.</source>
        <translation>Copyright © Brintor Software. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centro messaggi</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Se esci, il risultato della scansione non verrà salvato. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>PostConnectDevTask error!</source>
        <translation>PostConnectDevTask error!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation>Errore di connessione! Scollega e ricollega il dispositivo. Quindi sbloccalo e attendi che l&apos;operazione continui.  </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation>Sblocca il dispositivo e autorizza la connessione, quindi fai clic su OK.</translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation>(Nota: se l&apos;opzione &quot;Autorizza&quot; non compare, oppure è stata accettata ma il dispositivo non risulta connesso, ricollega il dispositivo.)</translation>
    </message>
    <message>
        <source>you should trust the device!</source>
        <translation>Devi autorizzare il dispositivo!</translation>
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
        <translation>Non avviare iTunes e non sincronizzare file mentre il programma è in esecuzione, per evitare che i dati vengano sovrascritti.</translation>
    </message>
    <message>
        <source>Please kindly note: The program can&apos;t be normally used without installing iTunes on your computer. Therefore, please download and install iTunes on your computer firstly to let the program run successfully.</source>
        <translation>Nota: il programma non può funzionare correttamente se iTunes non è installato sul computer. Scarica e installa prima iTunes sul computer per consentire al programma di funzionare.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Vuoi davvero uscire dal programma?</translation>
    </message>
    <message>
        <source>The erasing in progress will be stopped and will not finish.</source>
        <translation>La cancellazione in corso verrà interrotta e non sarà completata.</translation>
    </message>
    <message>
        <source>The device was disconnected before the task was completed. Nothing more was erased or cleaned on it. Please reconnect your device and try again.</source>
        <translation>Il dispositivo è stato scollegato prima del termine dell’operazione. Non è stato cancellato né pulito nient’altro. Ricollega il dispositivo e riprova.</translation>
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
        <translation>A:</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titolo: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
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
        <translation> in più possono essere liberati.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> liberati!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Nuova scansione</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>File inutili:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>File temporanei:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Foto:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>File grandi:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>App:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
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
        <translation>File inutili</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>File temporanei</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>File grandi</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Analisi rapida</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Ultimo utilizzo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Spazio totale liberato</translation>
    </message>
    <message>
        <source>3.2GB</source>
        <translation>3.2GB</translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Rinnova il tuo dispositivo!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Libera spazio sul tuo dispositivo iOS in modo semplice.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scansione completata! Non serve altra pulizia.</translation>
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
        <translation>Circa</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Troppo pochi file temporanei da pulire sull&apos;iPhone.</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Puoi risparmiare fino a </translation>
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
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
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
        <translation>Cancella definitivamente i tuoi dati privati da iPhone/iPad/iPod touch!</translation>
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
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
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
        <translation>Titolo</translation>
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
        <translation>Livello basso (cancellazione rapida)</translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation>È il metodo più veloce per eliminare definitivamente i dati, due volte più rapido degli altri. Distrugge i file e garantisce che non siano recuperabili.</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Livello medio (1 passaggio, consigliato)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro sovrascriverà completamente i tuoi dati privati, rendendo i file cancellati irrecuperabili al 100%.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Livello alto (2 passaggi)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa opzione è vivamente consigliata se sul dispositivo hai salvato file privati (ad es. estratti conto, password, dati finanziari, ecc.). Lo standard di sicurezza applicato è conforme al DoD 5220.22-M degli Stati Uniti.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set security level</source>
        <translation>Imposta livello di sicurezza</translation>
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
        <translation>Caricamento dei dati, attendi...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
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
        <translation>Se interrompi l&apos;analisi, non sarà possibile scansionare alcun dato. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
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
        <translation>Puoi risparmiare</translation>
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
        <translation>Puoi risparmiare</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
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
        <translation>Nessun dato trovato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation>Nessun dato trovato? Verifica che il dispositivo possa essere sottoposto a backup tramite iTunes. In tal caso, </translation>
    </message>
    <message>
        <source>check here</source>
        <translation>fai clic qui</translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation> per aiutarci a migliorare.</translation>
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
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Pulizia dei file inutili. Attendi. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Esportazione delle foto </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Stai risparmiando </translation>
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
        <translation> può liberare </translation>
    </message>
    <message>
        <source> more space for you.</source>
        <translation> di spazio in più per te.</translation>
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
        <translation>In attesa</translation>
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
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Deseleziona tutto</translation>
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
