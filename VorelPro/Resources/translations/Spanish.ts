<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>     Atrás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>      </source>
        <translation>      </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>¿Eliminar las apps seleccionadas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>BREraseAllDataModel</name>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Puede que haya un error desconocido en iTunes. Desinstala y vuelve a instalar iTunes para solucionarlo. Asegúrate de tener la versión más reciente de iTunes e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Tu dispositivo no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el dispositivo e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>No se ha podido analizar el dispositivo. Configura primero tu dispositivo, asegúrate de que puedes acceder a la pantalla de inicio e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Tu PC no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el disco con más espacio disponible e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro no ha podido borrar el dispositivo porque está bloqueado con un código. Debes introducir el código en el dispositivo para poder borrarlo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Desbloquea el dispositivo y toca &quot;Confiar&quot; en el aviso que aparece en él antes de continuar. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>No se han podido borrar los datos por un motivo desconocido. Reinicia el programa e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Borrar todos los datos </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Borra todos los datos de forma permanente para que tus datos privados desaparezcan por completo.</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Siguiente paso: borrar datos</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Siguiente paso: finalizar</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Se han borrado todos los datos.</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Siguiente paso: borrado irrecuperable</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Escaneando, espera...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Error al analizar los datos</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Error al borrar los datos</translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation>No se han podido borrar los datos debido a un error desconocido. Reinicia este programa e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
</context>
<context>
    <name>BREraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Siguiente paso: analizar datos</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Siguiente paso: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Siguiente paso: finalizar</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Los archivos seleccionados se han borrado por completo.</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Borrar archivos eliminados </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Borra por completo los archivos eliminados y tus secretos desaparecerán para siempre.</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Borrar archivos eliminados</translation>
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
        <translation>Puede que haya un error desconocido en iTunes. Desinstala y vuelve a instalar iTunes para solucionarlo. Asegúrate de tener la versión más reciente de iTunes e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Tu dispositivo no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el dispositivo e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>No se ha podido analizar el dispositivo. Configura primero tu dispositivo, asegúrate de que puedes acceder a la pantalla de inicio e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Tu PC no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el disco con más espacio disponible e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro no ha podido borrar el dispositivo porque está bloqueado con un código. Debes introducir el código en el dispositivo para poder borrarlo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Desbloquea el dispositivo y toca &quot;Confiar&quot; en el aviso que aparece en él antes de continuar. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>No se han podido borrar los datos por un motivo desconocido. Reinicia el programa e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Borrar restos de fragmentos privados</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation>¡El borrado más completo y profundo para apps de terceros!</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Borrar fragmentos privados</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Siguiente paso: analizar datos</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Siguiente paso: borrar datos</translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Los datos seleccionados se han borrado por completo.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Error al analizar los datos</translation>
    </message>
</context>
<context>
    <name>BRErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Siguiente paso: analizar datos</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Siguiente paso: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Siguiente paso: finalizar</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Los archivos seleccionados se han borrado por completo.</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Borrar datos privados </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Borra tus datos privados de forma segura y olvídate de las filtraciones.</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Borrar datos privados</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borrar fragmentos privados de forma permanente: mantén tus datos privados a salvo de filtraciones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>     Atrás</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>¡Enhorabuena! Limpieza completada.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>¡Enhorabuena! Compresión completada.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>¡Limpieza detenida!</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>La limpieza ha fallado por un error desconocido. Inténtalo de nuevo.</translation>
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
        <translation>Aprox. %1 minuto(s)</translation>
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
        <translation>Escaneando, espera...</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Datos eliminados</translation>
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
        <translation>   Atrás</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Puede que haya un error desconocido en iTunes. Desinstala y vuelve a instalar iTunes para solucionarlo. Asegúrate de tener la versión más reciente de iTunes e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Tu dispositivo no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el dispositivo e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>No se ha podido analizar el dispositivo. Configura primero tu dispositivo, asegúrate de que puedes acceder a la pantalla de inicio e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Tu PC no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el disco con más espacio disponible e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro no ha podido borrar el dispositivo porque está bloqueado con un código. Debes introducir el código en el dispositivo para poder borrarlo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Desbloquea el dispositivo y toca &quot;Confiar&quot; en el aviso que aparece en él antes de continuar. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>No se han podido borrar los datos por un motivo desconocido. Reinicia el programa e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendario,
Recordatorios</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historial de Safari</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation>Fotos y
vídeos</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Notas de voz</translation>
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
        <translation>Cookies de Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Caché de Safari</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Adjuntos de
Mensajes</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Adjuntos de
Notas</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Adjuntos de
Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation>Adjuntos de
WhatsApp</translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation>Adjuntos de
WeChat</translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation>Datos privados</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Cargando datos, espera...</translation>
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
        <translation>Adjuntos de
WeChat-%1</translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
        <translation>Adjuntos de WeChat-%1</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Error al analizar los datos</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>registros detectados.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Si detienes el escaneo, algunos datos no se detectarán. ¿Seguro que quieres detenerlo?</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>Si detienes el análisis, no se podrá escanear ningún dato. ¿Seguro que quieres detenerlo?</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espera un momento...</translation>
    </message>
    <message>
        <source>WeChat-1</source>
        <translation>WeChat-1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-1</source>
        <translation>Adjuntos de
WeChat-1</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera...</translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Escaneando el dispositivo. No uses el dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation>   más que se pueden liberar</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>No se ha podido acceder a tus apps. Introduce el código para desbloquear el dispositivo y haz clic en &quot;Aceptar&quot; para continuar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Si detienes el escaneo, algunos datos no se detectarán. ¿Seguro que quieres detenerlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Canceling, please wait a moment...</source>
        <translation>Cancelando, espera un momento...</translation>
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
        <translation>Para:</translation>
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
        <translation>Título</translation>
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
        <translation>Para:</translation>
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
        <translation>Se ha desactivado el cifrado de las copias de seguridad de tu dispositivo. Vuelve a activarlo en el dispositivo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>CBackupFolderPrompt</name>
    <message>
        <source>There is no write permission for this folder, please change to another one.</source>
        <translation>No tienes permiso de escritura en esta carpeta. Elige otra.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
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
        <translation>Tu copia de seguridad de iTunes está cifrada con contraseña. Introduce aquí la contraseña para descifrarla. </translation>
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
        <translation>  Contraseña</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advertencia</translation>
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
        <translation>Dispositivo no reconocido</translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation>Desconecta y vuelve a conectar el dispositivo. Reinicia el programa y conéctalo de nuevo.</translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation>Comprueba la conexión USB e intenta conectarlo a otro puerto USB con el cable USB original.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation>Comprueba si iTunes reconoce tu dispositivo. Asegúrate primero de que iTunes lo reconozca.</translation>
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
        <translation>Advertencia: para evitar daños en el dispositivo, no lo desconectes durante el borrado.</translation>
    </message>
    <message>
        <source>color: rgb(120, 120, 120);</source>
        <translation>color: rgb(120, 120, 120);</translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation>Borrando los datos seleccionados:</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation>Calendario, Recordatorios</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contactos</translation>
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
        <translation>Adjuntos de Kik</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>Adjuntos de Mensajes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>Adjuntos de Notas</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation>Fotos y vídeos</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Caché de Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookies de Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historial de Safari</translation>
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
        <translation>Notas de voz</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation>Adjuntos de WeChat</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>Adjuntos de WhatsApp</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation>Borrando los fragmentos de apps seleccionados:</translation>
    </message>
</context>
<context>
    <name>CEraseRunReport</name>
    <message>
        <source>Erased: %1</source>
        <translation>Borrado: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>No borrado: %1</translation>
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
        <translation>Seleccionar todo</translation>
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
        <translation>fotos</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying %1?</source>
        <translation>¿Te gusta %1?</translation>
    </message>
    <message>
        <source>Please take a moment to rate it. Thanks for your support!</source>
        <translation>Dedica un momento a valorarlo. ¡Gracias por tu apoyo!</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Eliminando archivos temporales. No uses el dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Aprox. %1 minuto(s)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Si detienes la limpieza, algunos datos no se eliminarán. ¿Seguro que quieres detenerla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>entrante</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>saliente</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime saliente</translation>
    </message>
    <message>
        <source>incoming facetime missed</source>
        <translation>FaceTime perdida</translation>
    </message>
    <message>
        <source>incoming missed</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Título: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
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
        <translation>Iniciando el borrado irrecuperable...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Puede que aparezca el aviso &amp;quot;Almacenamiento casi lleno&amp;quot; en el dispositivo. No te preocupes, toca &amp;quot;OK&amp;quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. No desconectes el dispositivo.</translation>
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
        <translation>Lo sentimos, ¡el relleno ha fallado! (Código de error: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Detener el borrado irrecuperable puede dañar tus datos o el dispositivo. ¿Seguro que quieres detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#484848;&quot;&gt;Conecta tu dispositivo iOS al PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Nota:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;br&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Introduce el código para desbloquear el dispositivo después de conectarlo al ordenador.&lt;br&gt;2. Comprueba la conexión USB.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;¿Tu dispositivo no se reconoce?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Libera espacio con un clic</translation>
    </message>
    <message>
        <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
        <translation>Recupera espacio limpiando archivos basura y comprimiendo fotos.</translation>
    </message>
    <message>
        <source>Clear up Unused Apps</source>
        <translation>Eliminar apps sin usar</translation>
    </message>
    <message>
        <source>Uninstall unused apps to free up more storage.</source>
        <translation>Desinstala las apps que no usas para liberar más almacenamiento.</translation>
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
        <translation>Conectando el dispositivo, espera un momento...</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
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
        <translation>Borrando datos, espera...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>Tu dispositivo no tiene suficiente espacio de almacenamiento para procesar los datos. Libera espacio en el dispositivo e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Puede que haya un error desconocido en iTunes. Desinstala y vuelve a instalar iTunes para solucionarlo. Asegúrate de tener la versión más reciente de iTunes e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Vorel Pro no ha podido borrar el dispositivo porque está bloqueado con un código. Debes introducir el código en el dispositivo para poder borrarlo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>No se han podido borrar los datos por un motivo desconocido. Reinicia el programa e inténtalo de nuevo. (Código de error: %1)</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Borrando datos...</translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation>Analizando datos, espera...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Siguiente paso: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Reiniciando. Desbloquea el dispositivo cuando se reinicie...</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Siguiente paso: finalizar</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Siguiente paso: borrado irrecuperable</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Error al borrar los datos</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation>¡Tiempo de conexión agotado! Desconecta el dispositivo y vuelve a conectarlo. Después, desbloquéalo y haz clic en &quot;Aceptar&quot; para continuar. </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Si lo detienes, puedes dañar tus datos o el dispositivo. ¿Seguro que quieres detenerlo ahora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espera un momento...</translation>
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
        <translation>Error de operación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;¿Por qué ha fallado?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminación de datos</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        No se han podido borrar algunos datos: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Borrar datos privados y ajustes del sistema</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Rellenar el espacio libre del dispositivo</translation>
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
        <translation>   Inicio</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operación detenida por el usuario</translation>
    </message>
    <message>
        <source>The device was disconnected</source>
        <translation>El dispositivo se ha desconectado</translation>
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
        <translation>Se han borrado todos los datos.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation>Configura el dispositivo para poder acceder a él.</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Compártelo con tus amigos:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escaneando, espera...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>Escaneando, espera...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Reiniciando. Desbloquea el dispositivo cuando se reinicie...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Borrando, espera...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Siguiente paso: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Si lo detienes, puedes dañar tus datos o el dispositivo. ¿Seguro que quieres detenerlo ahora?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Si lo detienes, puedes dañar tus datos o el dispositivo. ¿Seguro que quieres detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espera un momento...</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation>¡Tiempo de conexión agotado! Desconecta el dispositivo y vuelve a conectarlo. Después, desbloquéalo y haz clic en &quot;Aceptar&quot; para continuar.</translation>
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
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Cierra todas las apps en segundo plano, como Música, Navegación, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Si hay apps actualizándose en el dispositivo, espera a que terminen.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Asegúrate de haber hecho una copia de seguridad de los datos que necesites.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nivel de seguridad:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Escribe</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;eliminar&apos; o &apos;delete&apos;</translation>
    </message>
    <message>
        <source>color: #2990ff;</source>
        <translation>color: #2990ff;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>para confirmar.</translation>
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
        <translation>     Inicio</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Bajo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Lo sentimos, el texto no es correcto. Vuelve a escribir &quot;eliminar&quot; o &quot;delete&quot;.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Se borrarán por completo todos los datos del dispositivo. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Borrando datos...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>Detener el borrado puede dañar tus datos o el dispositivo. ¿Seguro que quieres detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Borrar archivos eliminados</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Cierra todas las apps en segundo plano, como Música, Navegación, etc.</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Si hay apps actualizándose en el dispositivo, espera a que terminen.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Asegúrate de haber hecho una copia de seguridad de los datos que necesites.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nivel de seguridad:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Escribe</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;eliminar&apos; o &apos;delete&apos;</translation>
    </message>
    <message>
        <source>color: rgb(65, 153, 248);</source>
        <translation>color: rgb(65, 153, 248);</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>para confirmar.</translation>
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
        <translation>      Atrás</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Bajo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>El borrado de datos tardará unos %1 minutos. Si lo detienes durante el borrado, puedes dañar el dispositivo. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Lo sentimos, el texto no es correcto. Vuelve a escribir &quot;eliminar&quot; o &quot;delete&quot;.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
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
        <translation>En dispositivos con iOS 11.4.1 o posterior, activa &quot;Accesorios USB&quot; en &quot;Ajustes &gt; Touch ID y código&quot; para que el borrado se realice correctamente.</translation>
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
        <translation>Nota: para borrar los datos del iPhone de forma permanente, desactiva primero Buscar mi iPhone.</translation>
    </message>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation>Nota: para borrar los datos del iPhone de forma permanente, &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;desactiva primero Buscar mi iPhone&lt;/span&gt;&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation>¡La contraseña no es correcta!</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>El dispositivo no está activado. ¡Configúralo!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Configura y activa el dispositivo antes de usar cualquier otra función.</translation>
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
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Your backup files had been password-encrypted. Please remove your encryption from iTunes and try it again.</source>
        <translation>Tus archivos de copia de seguridad están cifrados con contraseña. Quita el cifrado en iTunes e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>How to remove your backup encryption?</source>
        <translation>¿Cómo quitar el cifrado de la copia de seguridad?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Desactiva &quot;Buscar mi iPhone&quot; en el dispositivo antes de continuar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;¿Cómo desactivo &quot;Buscar mi iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;¿Sigue apareciendo este aviso aunque &quot;Buscar mi iPhone&quot; esté desactivado?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; to remove it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si no puedes desactivar &quot;Buscar mi iPhone&quot;, prueba &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; para quitarlo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Brintor Vorel Pro.</source>
        <translation>Debes introducir el código para desbloquear el dispositivo antes de continuar con Brintor Vorel Pro.</translation>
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
        <translation>Detenido por el usuario</translation>
    </message>
    <message>
        <source>data unrecovery imge1</source>
        <translation>data unrecovery imge1</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminación de datos</translation>
    </message>
    <message>
        <source>data unrecovery imge2</source>
        <translation>data unrecovery imge2</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Inicio</translation>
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
        <translation>Iniciando el borrado irrecuperable...               </translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>1. Puede que aparezca el aviso &quot;Almacenamiento casi lleno&quot; en el dispositivo. No te preocupes, toca &quot;OK&quot; para continuar.</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. No desconectes el dispositivo.</translation>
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
        <translation>Detener el borrado irrecuperable puede dañar tus datos o el dispositivo. ¿Seguro que quieres detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>liberados con compresión sin pérdida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Compártelo con tus amigos:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>¡Enhorabuena! Limpieza completada.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>¡Limpieza detenida!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>¡Enhorabuena! Exportación completada.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>¡Enhorabuena! Eliminación completada.</translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation>¡Compresión detenida!</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>No hay archivos grandes que eliminar.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Se han eliminado todas las apps seleccionadas.</translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation>¿Quieres transferir música entre tu dispositivo iOS y el PC/iTunes?</translation>
    </message>
    <message>
        <source>check Brintor Chordway</source>
        <translation>Prueba Brintor Chordway</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Abrir carpeta de copia</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Abrir carpeta de exportación</translation>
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
        <translation>Compresión sin pérdida para liberar aprox. el 75 % del espacio de las fotos de la cámara.</translation>
    </message>
    <message>
        <source>0KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exporta las fotos seleccionadas al PC y elimínalas del dispositivo iOS para ahorrar más espacio.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Copiar y comprimir</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportar y eliminar</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>Puedes ahorrar &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; de espacio con la compresión de fotos sin pérdida.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Exportar y eliminar fotos puede ayudarte a ahorrar hasta &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Before (%1)</source>
        <translation>Antes (%1)</translation>
    </message>
    <message>
        <source>After (%1)</source>
        <translation>Después (%1)</translation>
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
        <translation>Exportar y eliminar todas las fotos te permitirá ahorrar hasta</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>fotos seleccionadas para ahorrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Atrás</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo exportar</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Copiar y eliminar</translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation>Deseleccionar todo</translation>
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
        <translation>%1 fotos</translation>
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
        <translation>se pueden liberar.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Atrás</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Registros de fallos</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation>Borra los informes de uso del sistema y los registros de fallos de apps que iOS genera y ya no necesita.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Cachés de fotos</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation>Elimina los archivos de caché del Carrete, Fotos en streaming y la Fototeca creados por apps de terceros.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Temporales de descargas</translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation>Elimina los archivos dañados por descargas interrumpidas que quedan en las carpetas temporales.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Archivos de almacenamiento</translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation>Elimina los archivos temporales que las apps de terceros dejan en el almacenamiento del usuario.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Cachés de iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Limpia los archivos incompletos y rastros que deja una sincronización fallida de iTunes.</translation>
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
        <translation>Selecciona un idioma</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please restart Vorel Pro to apply your changes.</source>
        <translation>Reinicia Vorel Pro para aplicar los cambios.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>El programa se reiniciará para aplicar los cambios. Espera.</translation>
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
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>Archivos de más de</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Atrás</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo exportar</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Copiar y eliminar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Eliminando archivos grandes. No uses el dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Exportando fotos. No uses el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminando fotos. No uses el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Exportando archivos grandes. No uses el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminando archivos grandes. No uses el dispositivo para evitar anomalías.</translation>
    </message>
</context>
<context>
    <name>LockSingtonRun</name>
    <message>
        <source>Vorel Pro cannot start: its lock folder %1 is not a folder that only you can open. Remove it or make it a folder of your own that only you can open, then start Vorel Pro again.</source>
        <translation>Vorel Pro no puede iniciarse: su carpeta de bloqueo %1 no es una carpeta que solo usted pueda abrir. Elimínela o conviértala en una carpeta propia que solo usted pueda abrir y vuelva a iniciar Vorel Pro.</translation>
    </message>
    <message>
        <source>Vorel Pro cannot start: its lock is held by another user or cannot be taken (%1).</source>
        <translation>Vorel Pro no puede iniciarse: su bloqueo lo tiene otro usuario o no se puede obtener (%1).</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Liberar espacio
con 1 clic</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Borrar archivos eliminados</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Borrar datos privados</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Borrar fragmentos privados</translation>
    </message>
    <message>
        <source>Copyright © Brintor Software. All rights reserved.</source>
        <translation>Copyright © Brintor Software. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centro de mensajes</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Si sales, no se guardará el resultado del escaneo. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PostConnectDevTask error!</source>
        <translation>PostConnectDevTask error!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation>¡Error de conexión! Desconecta el dispositivo y vuelve a conectarlo. Después, desbloquéalo y espera a que continúe.  </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation>Desbloquea el dispositivo y confía en la conexión. Después, haz clic en Aceptar.</translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation>(Nota: si no aparece la opción &quot;Confiar&quot; o ya la has aceptado pero el dispositivo no se conecta, vuelve a conectarlo).</translation>
    </message>
    <message>
        <source>you should trust the device!</source>
        <translation>¡Debes confiar en el dispositivo!</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>slotConnToDev return value false!</source>
        <translation>slotConnToDev return value false!</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>No abras iTunes ni sincronices archivos mientras se ejecuta el programa para evitar que se sobrescriban los datos.</translation>
    </message>
    <message>
        <source>Please kindly note: The program can&apos;t be normally used without installing iTunes on your computer. Therefore, please download and install iTunes on your computer firstly to let the program run successfully.</source>
        <translation>Ten en cuenta que el programa no funciona correctamente si iTunes no está instalado en el ordenador. Por lo tanto, descarga e instala primero iTunes en el ordenador para que el programa funcione correctamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>¿Seguro que quieres salir del programa?</translation>
    </message>
    <message>
        <source>The erasing in progress will be stopped and will not finish.</source>
        <translation>El borrado en curso se detendrá y no terminará.</translation>
    </message>
    <message>
        <source>The device was disconnected before the task was completed. Nothing more was erased or cleaned on it. Please reconnect your device and try again.</source>
        <translation>El dispositivo se desconectó antes de que terminara la tarea. No se ha borrado ni limpiado nada más en él. Vuelve a conectar el dispositivo e inténtalo de nuevo.</translation>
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
        <translation>Para:</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Mensajes de texto</translation>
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
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Título: </translation>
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
        <translation> más que se pueden liberar.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> liberados.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Reescanear</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelves atrás, no se guardará el resultado del escaneo. ¿Seguro que quieres volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Archivos basura:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Archivos temporales:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Archivos grandes:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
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
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Escaneo rápido</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Espacio total liberado</translation>
    </message>
    <message>
        <source>3.2GB</source>
        <translation>3.2GB</translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>¡Renueva tu móvil!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Libera espacio en tu dispositivo iOS fácilmente.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>¡Escaneo completado! No hace falta limpiar más.</translation>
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
        <translation>Aprox.</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Muy pocos archivos temporales para limpiar.</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Puedes ahorrar hasta </translation>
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
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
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
        <translation>¡Borra para siempre tus datos privados del iPhone/iPad/iPod touch!</translation>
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
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Título</translation>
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
        <translation>Nivel bajo (borrado rápido)</translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation>Es la forma más rápida de eliminar tus datos de forma permanente, el doble de rápida que las demás. Destruye tus archivos y garantiza que no se puedan recuperar.</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Nivel medio (1 pasada, recomendado)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro sobrescribirá por completo tus datos privados para que los archivos borrados sean 100 % irrecuperables.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Nivel alto (2 pasadas)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opción es muy recomendable si has guardado archivos privados (p. ej., registros bancarios, contraseñas, datos financieros, etc.) en el dispositivo. El estándar de seguridad aplicado es el U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set security level</source>
        <translation>Definir nivel de seguridad</translation>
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
        <translation>Cargando datos, espera...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>Si detienes el análisis, no se podrá escanear ningún dato. ¿Seguro que quieres detenerlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espera un momento...</translation>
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
        <translation>Puedes ahorrar</translation>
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
        <translation>Puedes ahorrar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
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
        <translation>No se han escaneado datos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation>¿No se han escaneado datos? Confirma que se puede hacer una copia de seguridad del dispositivo con iTunes. Si es así, </translation>
    </message>
    <message>
        <source>check here</source>
        <translation>haz clic aquí</translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation> para ayudarnos a mejorar.</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Limpiando archivos basura. Espera. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Exportando fotos </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Estás ahorrando </translation>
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
        <translation> puede liberar </translation>
    </message>
    <message>
        <source> more space for you.</source>
        <translation> de espacio adicional.</translation>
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
        <translation>En espera</translation>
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
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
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
