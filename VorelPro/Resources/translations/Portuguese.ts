<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>     Voltar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>      </source>
        <translation>      </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Remover os apps selecionados?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Nível de Segurança</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Fechar</translation>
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
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>BREraseAllDataModel</name>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Pode haver um erro desconhecido no iTunes. Desinstale e reinstale o iTunes para corrigi-lo. Verifique se você tem a versão mais recente do iTunes e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>O dispositivo não tem armazenamento suficiente para processar os dados. Libere espaço no dispositivo e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Falha ao analisar o dispositivo. Configure primeiro o dispositivo, verifique se consegue acessar a Tela de Início e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>O PC não tem armazenamento suficiente para processar os dados. Libere espaço no disco com mais espaço disponível e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>O Vorel Pro não conseguiu apagar o dispositivo porque ele está bloqueado com um código. Digite o código no dispositivo para que ele possa ser apagado. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Desbloqueie o dispositivo e toque em &quot;Confiar&quot; no alerta exibido no dispositivo antes de continuar. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Falha ao apagar os dados por um motivo desconhecido. Reinicie o programa e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Apagar Todos os Dados </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Apague todos os dados permanentemente e elimine por completo seus dados privados.</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Próxima etapa: apagar dados</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Próxima etapa: concluir</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Todos os dados foram apagados.</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Próxima etapa: apagamento irrecuperável</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analisando, aguarde...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Falha na análise dos dados</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Falha ao apagar os dados</translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation>Falha ao apagar os dados devido a um erro desconhecido. Reinicie este programa e tente novamente. (Código de erro: %1)</translation>
    </message>
</context>
<context>
    <name>BREraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Próxima etapa: analisar dados</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Próxima etapa: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Próxima etapa: concluir</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Os arquivos selecionados foram apagados por completo.</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Apagar Arquivos Excluídos </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Apague de vez os arquivos excluídos e seus segredos sumirão para sempre.</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Apagar Arquivos Excluídos</translation>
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
        <translation>Pode haver um erro desconhecido no iTunes. Desinstale e reinstale o iTunes para corrigi-lo. Verifique se você tem a versão mais recente do iTunes e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>O dispositivo não tem armazenamento suficiente para processar os dados. Libere espaço no dispositivo e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Falha ao analisar o dispositivo. Configure primeiro o dispositivo, verifique se consegue acessar a Tela de Início e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>O PC não tem armazenamento suficiente para processar os dados. Libere espaço no disco com mais espaço disponível e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>O Vorel Pro não conseguiu apagar o dispositivo porque ele está bloqueado com um código. Digite o código no dispositivo para que ele possa ser apagado. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Desbloqueie o dispositivo e toque em &quot;Confiar&quot; no alerta exibido no dispositivo antes de continuar. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Falha ao apagar os dados por um motivo desconhecido. Reinicie o programa e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Apagar Restos de Fragmentos Privados</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation>O apagamento mais completo e profundo para apps de terceiros!</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Apagar Fragmentos Privados</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Próxima etapa: analisar dados</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Próxima etapa: apagar dados</translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Os dados selecionados foram apagados por completo.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Falha na análise dos dados</translation>
    </message>
</context>
<context>
    <name>BRErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Próxima etapa: analisar dados</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Próxima etapa: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Próxima etapa: concluir</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Os arquivos selecionados foram apagados por completo.</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Apagar Dados Privados </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Apague dados privados com segurança, sem medo de vazamentos.</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Apagar Dados Privados</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apagar fragmentos privados permanentemente - mantenha seus dados privados seguros e longe de vazamentos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>     Voltar</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar Agora</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Não</translation>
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
        <translation>Parabéns! Limpeza concluída.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados!</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Parabéns! Compressão concluída.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Limpeza interrompida!</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>A limpeza falhou devido a um erro desconhecido. Tente novamente.</translation>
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
        <translation>Cerca de %1 minuto(s)</translation>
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
        <translation>Analisando, aguarde...</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Parar</translation>
    </message>
    <message>
        <source>background-color: rgb(230, 230, 230);</source>
        <translation>background-color: rgb(230, 230, 230);</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Dados Excluídos</translation>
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
        <translation>   Voltar</translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar Agora</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Pode haver um erro desconhecido no iTunes. Desinstale e reinstale o iTunes para corrigi-lo. Verifique se você tem a versão mais recente do iTunes e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>O dispositivo não tem armazenamento suficiente para processar os dados. Libere espaço no dispositivo e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Falha ao analisar o dispositivo. Configure primeiro o dispositivo, verifique se consegue acessar a Tela de Início e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>O PC não tem armazenamento suficiente para processar os dados. Libere espaço no disco com mais espaço disponível e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>O Vorel Pro não conseguiu apagar o dispositivo porque ele está bloqueado com um código. Digite o código no dispositivo para que ele possa ser apagado. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Desbloqueie o dispositivo e toque em &quot;Confiar&quot; no alerta exibido no dispositivo antes de continuar. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Falha ao apagar os dados por um motivo desconhecido. Reinicie o programa e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendário,
Lembretes</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Histórico de Chamadas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Histórico do Safari</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation>Fotos e
Vídeos</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Gravador</translation>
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
        <translation>Cookies do Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache do Safari</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Anexos de
Mensagens</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Anexos de
Notas</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Anexos do
Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation>Anexos do
WhatsApp</translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation>Anexos do
WeChat</translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation>Dados Privados</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Carregando dados, aguarde...</translation>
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
        <translation>Anexos do
WeChat-%1</translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
        <translation>Anexos do WeChat-%1</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Falha na análise dos dados</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>registros detectados.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Se você parar a análise, alguns dados não serão detectados. Tem certeza de que deseja parar?</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>Se você parar a análise, nenhum dado poderá ser verificado. Tem certeza de que deseja parar?</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, aguarde um momento...</translation>
    </message>
    <message>
        <source>WeChat-1</source>
        <translation>WeChat-1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-1</source>
        <translation>Anexos do
WeChat-1</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Analisando o dispositivo. Não use o dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation>   a mais podem ser liberados</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>Falha ao acessar seus apps. Digite o código para desbloquear o dispositivo e clique em &quot;OK&quot; para continuar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Se você parar a análise, alguns dados não serão detectados. Tem certeza de que deseja parar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Canceling, please wait a moment...</source>
        <translation>Cancelando, aguarde um momento...</translation>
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
        <translation>A criptografia do backup do seu dispositivo foi desativada. Ative-a novamente no dispositivo.</translation>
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
        <translation>Não há permissão de gravação nesta pasta. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir Diretório</translation>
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
        <translation>O backup do iTunes está criptografado com senha. Digite a senha aqui para descriptografá-lo. </translation>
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
        <translation>  Senha</translation>
    </message>
    <message>
        <source>border:none;</source>
        <translation>border:none;</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>A senha não pode ficar em branco!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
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
        <translation>Dispositivo Não Reconhecido</translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation>Desconecte e reconecte o dispositivo. Reinicie o programa e conecte novamente.</translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation>Verifique a conexão USB e tente conectar a outra porta USB com o cabo USB original.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p  style=&quot;color:#787878;&quot;&gt;%1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation>Verifique se o iTunes reconhece o dispositivo. Primeiro, certifique-se de que o iTunes consegue reconhecê-lo.</translation>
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
        <translation>Aviso: para evitar danos ao dispositivo, não o desconecte durante o apagamento.</translation>
    </message>
    <message>
        <source>color: rgb(120, 120, 120);</source>
        <translation>color: rgb(120, 120, 120);</translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation>Apagando os dados selecionados:</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation>Calendário, Lembretes</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Histórico de Chamadas</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatos</translation>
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
        <translation>Anexos do Kik</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>Anexos de Mensagens</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>Anexos de Notas</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation>Fotos e Vídeos</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache do Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookies do Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Histórico do Safari</translation>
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
        <translation>Gravador</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation>Anexos do WeChat</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>Anexos do WhatsApp</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation>Apagando os fragmentos de apps selecionados:</translation>
    </message>
</context>
<context>
    <name>CEraseRunReport</name>
    <message>
        <source>Erased: %1</source>
        <translation>Apagados: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Não apagados: %1</translation>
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
        <translation>Selecionar Tudo</translation>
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
        <translation>Está gostando do %1?</translation>
    </message>
    <message>
        <source>Please take a moment to rate it. Thanks for your support!</source>
        <translation>Reserve um momento para avaliá-lo. Obrigado pelo seu apoio!</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Limpando arquivos temporários. Não use o dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Cerca de %1 minuto(s)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Se você parar a limpeza, alguns dados não serão excluídos. Tem certeza de que deseja parar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>recebida</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>efetuada</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime efetuada</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de Telefone</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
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
        <translation>Iniciando o apagamento irrecuperável...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. O aviso &amp;quot;Armazenamento Quase Cheio&amp;quot; pode aparecer no dispositivo. Não se preocupe, toque em &amp;quot;OK&amp;quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Não desconecte o dispositivo.</translation>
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
        <translation>Falha no preenchimento! (Código de erro: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Parar o apagamento irrecuperável pode danificar seus dados ou o dispositivo. Tem certeza de que deseja parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;color:#484848;&quot;&gt;Conecte o Dispositivo iOS ao PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#484848;&quot;&gt;Nota:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;br&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: none; color:#787878;&quot;&gt;1. Digite o código para desbloquear o dispositivo depois de conectá-lo ao computador.&lt;br&gt;2. Verifique a conexão USB.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;O dispositivo não é reconhecido?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Libere Espaço com Um Clique</translation>
    </message>
    <message>
        <source>Reclaim Space with Junk File Clean-up and Photo Compression.</source>
        <translation>Recupere espaço com a limpeza de arquivos inúteis e a compressão de fotos.</translation>
    </message>
    <message>
        <source>Clear up Unused Apps</source>
        <translation>Limpar Apps Não Usados</translation>
    </message>
    <message>
        <source>Uninstall unused apps to free up more storage.</source>
        <translation>Desinstale apps não usados para liberar mais armazenamento.</translation>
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
        <translation>Conectando o dispositivo, aguarde um momento...</translation>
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
        <translation>Livre</translation>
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
        <translation>Apagando dados, aguarde...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>O dispositivo não tem armazenamento suficiente para processar os dados. Libere espaço no dispositivo e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Pode haver um erro desconhecido no iTunes. Desinstale e reinstale o iTunes para corrigi-lo. Verifique se você tem a versão mais recente do iTunes e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Vorel Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>O Vorel Pro não conseguiu apagar o dispositivo porque ele está bloqueado com um código. Digite o código no dispositivo para que ele possa ser apagado. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Falha ao apagar os dados por um motivo desconhecido. Reinicie o programa e tente novamente. (Código de erro: %1)</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Apagando dados...</translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation>Analisando dados, aguarde...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Próxima etapa: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Reiniciando. Desbloqueie o dispositivo depois que ele reiniciar...</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Próxima etapa: concluir</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Próxima etapa: apagamento irrecuperável</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Falha ao apagar os dados</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation>Tempo de conexão esgotado! Desconecte e reconecte o dispositivo. Depois, desbloqueie-o e clique em &quot;OK&quot; para continuar. </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Parar pode danificar seus dados ou o dispositivo. Tem certeza de que deseja parar agora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, aguarde um momento...</translation>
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
        <translation>Erro de operação</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#why&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Por que falhou?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Exclusão de Dados</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Apagamento de Dados</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Falha ao apagar alguns dados: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Apagar dados privados e ajustes do sistema</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Preencher o espaço livre do dispositivo</translation>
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
        <translation>   Início</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operação interrompida pelo usuário</translation>
    </message>
    <message>
        <source>The device was disconnected</source>
        <translation>O dispositivo foi desconectado</translation>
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
        <translation>Todos os dados foram apagados.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation>Configure o dispositivo para acessá-lo.</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>color: rgb(85, 179, 104);</source>
        <translation>color: rgb(85, 179, 104);</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Compartilhe com seus amigos:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Analisando, aguarde...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Analisando, aguarde...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Reiniciando. Desbloqueie o dispositivo depois que ele reiniciar...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Apagando, aguarde...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Próxima etapa: reiniciar dispositivo</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Parar pode danificar seus dados ou o dispositivo. Tem certeza de que deseja parar agora?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Parar pode danificar seus dados ou o dispositivo. Tem certeza de que deseja parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, aguarde um momento...</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation>Tempo de conexão esgotado! Desconecte e reconecte o dispositivo. Depois, desbloqueie-o e clique em &quot;OK&quot; para continuar.</translation>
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
        <translation>Apagar Todos os Dados</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Feche todos os apps em segundo plano, como Música, Navegação etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se houver apps sendo atualizados no dispositivo, aguarde a conclusão.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Certifique-se de ter feito backup de todos os dados necessários.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nível de Segurança:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Digite</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;excluir&apos; ou &apos;delete&apos;</translation>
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
        <translation>     Início</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar Agora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Alto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Médio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Baixo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>excluir</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>A entrada não está correta. Digite &quot;excluir&quot; ou &quot;delete&quot; novamente.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Isso apagará completamente todos os dados do dispositivo. Tem certeza de que deseja continuar?</translation>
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
        <translation>Apagando dados...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Parar o apagamento pode danificar seus dados ou o dispositivo. Tem certeza de que deseja parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Apagar Arquivos Excluídos</translation>
    </message>
    <message>
        <source>color: rgb(97, 108, 114);</source>
        <translation>color: rgb(97, 108, 114);</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Feche todos os apps em segundo plano, como Música, Navegação etc.</translation>
    </message>
    <message>
        <source>color: rgb(76, 76, 76);</source>
        <translation>color: rgb(76, 76, 76);</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se houver apps sendo atualizados no dispositivo, aguarde a conclusão.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Certifique-se de ter feito backup de todos os dados necessários.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nível de Segurança:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Digite</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;excluir&apos; ou &apos;delete&apos;</translation>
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
        <translation>      Voltar</translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);</source>
        <translation>color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar Agora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Alto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Médio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;Baixo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>O apagamento levará cerca de %1 minutos. Parar durante o apagamento pode danificar o dispositivo. Deseja continuar?</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>excluir</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>A entrada não está correta. Digite &quot;excluir&quot; ou &quot;delete&quot; novamente.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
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
        <translation>Em dispositivos com iOS 11.4.1 ou posterior, ative &quot;Acessórios USB&quot; em &quot;Ajustes &gt; Touch ID e Código&quot; para garantir que o apagamento seja concluído.</translation>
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
        <translation>Nota: para apagar permanentemente os dados do iPhone, desative primeiro o Buscar iPhone.</translation>
    </message>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation>Nota: para apagar permanentemente os dados do iPhone, &lt; a href = &quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;desative primeiro o Buscar iPhone&lt;/span&gt;&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation>Senha incorreta!</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>O dispositivo não foi ativado. Configure o dispositivo!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Configure e ative o dispositivo antes de usar qualquer outra função.</translation>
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
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Your backup files had been password-encrypted. Please remove your encryption from iTunes and try it again.</source>
        <translation>Os arquivos de backup estão criptografados com senha. Remova a criptografia no iTunes e tente novamente.</translation>
    </message>
    <message>
        <source>How to remove your backup encryption?</source>
        <translation>Como remover a criptografia do backup?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Desative o &quot;Buscar iPhone&quot; no dispositivo antes de continuar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/articles/turn-off-find-my-iphone.html&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Como desativo o &quot;Buscar iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/vorel-pro/support.html#faq2&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Este aviso ainda aparece mesmo com o &quot;Buscar iPhone&quot; desativado?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; to remove it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se não conseguir desativar o &quot;Buscar iPhone&quot;, experimente o &lt;a href=&quot;https://%1/latchfree/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Brintor Latchfree&lt;/span&gt;&lt;/a&gt; para removê-lo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Brintor Vorel Pro.</source>
        <translation>Digite o código para desbloquear o dispositivo antes de continuar com o Brintor Vorel Pro.</translation>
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
        <translation>Interrompido pelo usuário</translation>
    </message>
    <message>
        <source>data unrecovery imge1</source>
        <translation>data unrecovery imge1</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Exclusão de Dados</translation>
    </message>
    <message>
        <source>data unrecovery imge2</source>
        <translation>data unrecovery imge2</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Apagamento de Dados</translation>
    </message>
    <message>
        <source>background-color: rgb(232, 232, 232);</source>
        <translation>background-color: rgb(232, 232, 232);</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Início</translation>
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
        <translation>Iniciando o apagamento irrecuperável...               </translation>
    </message>
    <message>
        <source>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</source>
        <translation>selection-color: rgb(255, 255, 255);
color: rgb(116, 209, 65);</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>1. O aviso &quot;Armazenamento Quase Cheio&quot; pode aparecer no dispositivo. Não se preocupe, toque em &quot;OK&quot; para continuar.</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Não desconecte o dispositivo.</translation>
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
        <translation>Parar o apagamento irrecuperável pode danificar seus dados ou o dispositivo. Tem certeza de que deseja parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>liberados com compressão sem perdas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Compartilhe com seus amigos:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Parabéns! Limpeza concluída.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Limpeza interrompida!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Parabéns! Exportação concluída.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Parabéns! Exclusão concluída.</translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation>Compressão interrompida!</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Não há arquivos grandes para excluir.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Todos os apps selecionados foram removidos.</translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation>Quer transferir músicas entre o dispositivo iOS e o PC/iTunes?</translation>
    </message>
    <message>
        <source>check Brintor Chordway</source>
        <translation>Experimente o Brintor Chordway</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Abrir Pasta de Backup</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Abrir Pasta de Exportação</translation>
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
        <translation>Compressão sem perdas que libera cerca de 75% do espaço das fotos da câmera.</translation>
    </message>
    <message>
        <source>0KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exporte as fotos selecionadas para o PC e exclua-as do dispositivo iOS para economizar mais espaço.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Backup e Comprimir</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportar e Excluir</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Voltar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>A compressão de fotos sem perdas pode economizar &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; de espaço.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Exportar e excluir fotos pode economizar até &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Depois (%1)</translation>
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
        <translation>Exportar e excluir todas as fotos economizará até</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>fotos selecionadas para economizar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar Tudo</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Voltar</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Só Exportar</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Backup e Excluir</translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation>Selecionar Tudo</translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation>Desmarcar Tudo</translation>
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
        <translation>podem ser liberados.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Voltar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Registros de Falhas</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation>Limpa os relatórios de uso do sistema e os registros de falhas de apps desnecessários gerados pelo iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Caches de Fotos</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation>Exclui os arquivos de cache do Rolo da Câmera, do Compartilhamento de Fotos e da Fototeca criados por apps de terceiros.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Temporários de Downloads</translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation>Remove os arquivos corrompidos por downloads interrompidos que ficaram nas pastas temporárias.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Arquivos de Armazenamento</translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation>Remove os arquivos temporários criados por apps de terceiros no armazenamento do usuário.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Caches do iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Limpa os arquivos incompletos e os rastros deixados por uma sincronização malsucedida do iTunes.</translation>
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
        <translation>Selecione um idioma</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please restart Vorel Pro to apply your changes.</source>
        <translation>Reinicie o Vorel Pro para aplicar as alterações.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>O programa será reiniciado para aplicar as alterações. Aguarde.</translation>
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
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>Arquivos acima de</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Voltar</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Só Exportar</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Backup e Excluir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Excluindo arquivos grandes. Não use o dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Exportando fotos. Não use o dispositivo para evitar falhas.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Excluindo fotos. Não use o dispositivo para evitar falhas.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Exportando arquivos grandes. Não use o dispositivo para evitar falhas.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Excluindo arquivos grandes. Não use o dispositivo para evitar falhas.</translation>
    </message>
</context>
<context>
    <name>LockSingtonRun</name>
    <message>
        <source>Vorel Pro cannot start: its lock folder %1 is not a folder that only you can open. Remove it or make it a folder of your own that only you can open, then start Vorel Pro again.</source>
        <translation>O Vorel Pro não pode ser iniciado: a pasta de bloqueio %1 não é uma pasta que só você pode abrir. Remova-a ou torne-a uma pasta sua que só você pode abrir e inicie o Vorel Pro novamente.</translation>
    </message>
    <message>
        <source>Vorel Pro cannot start: its lock is held by another user or cannot be taken (%1).</source>
        <translation>O Vorel Pro não pode ser iniciado: o bloqueio pertence a outro usuário ou não pode ser obtido (%1).</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Liberar Espaço
com 1 Clique</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Apagar Todos os Dados</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Apagar Arquivos Excluídos</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Apagar Dados Privados</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Apagar Fragmentos Privados</translation>
    </message>
    <message>
        <source>Copyright © Brintor Software. All rights reserved.</source>
        <translation>Copyright © Brintor Software. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Central de Mensagens</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Se você sair, o resultado da análise não será salvo. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation>Erro de conexão! Desconecte e reconecte o dispositivo. Depois, desbloqueie-o e aguarde para continuar.  </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation>Desbloqueie o dispositivo e confie na conexão. Depois, clique em OK.</translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation>(Nota: se a opção &quot;Confiar&quot; não aparecer, ou se já tiver sido aceita e o dispositivo não estiver conectado, reconecte o dispositivo.)</translation>
    </message>
    <message>
        <source>you should trust the device!</source>
        <translation>É preciso confiar no dispositivo!</translation>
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
        <translation>Não abra o iTunes nem sincronize arquivos enquanto o programa estiver em execução, para evitar que os dados sejam sobrescritos.</translation>
    </message>
    <message>
        <source>Please kindly note: The program can&apos;t be normally used without installing iTunes on your computer. Therefore, please download and install iTunes on your computer firstly to let the program run successfully.</source>
        <translation>Observação: o programa não funciona corretamente se o iTunes não estiver instalado no computador. Portanto, baixe e instale primeiro o iTunes no computador para que o programa funcione corretamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Tem certeza de que deseja sair do programa?</translation>
    </message>
    <message>
        <source>The erasing in progress will be stopped and will not finish.</source>
        <translation>A exclusão em andamento será interrompida e não será concluída.</translation>
    </message>
    <message>
        <source>The device was disconnected before the task was completed. Nothing more was erased or cleaned on it. Please reconnect your device and try again.</source>
        <translation>O dispositivo foi desconectado antes de a tarefa ser concluída. Nada mais foi apagado ou limpo nele. Conecte o dispositivo novamente e tente de novo.</translation>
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
        <translation>Mensagem de Texto</translation>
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
        <translation>Mensagens de Texto</translation>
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
        <translation>Detalhes</translation>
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
        <translation> a mais podem ser liberados.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> liberados!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Reanalisar</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se você voltar, o resultado da análise não será salvo. Tem certeza de que deseja voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Arquivos Inúteis:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Arquivos Temporários:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Arquivos Grandes:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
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
        <translation>Arquivos Inúteis</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Arquivos Temporários</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Arquivos Grandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Análise Rápida</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Espaço total liberado</translation>
    </message>
    <message>
        <source>3.2GB</source>
        <translation>3.2GB</translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Renove seu Celular!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Libere espaço no seu dispositivo iOS com facilidade.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Análise concluída! Não é preciso limpar mais nada.</translation>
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
        <translation>Cerca de</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Há poucos arquivos temporários no iPhone para limpar.</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Economize até </translation>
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
        <translation>Selecionar Tudo</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os Arquivos</translation>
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
        <translation>Apague permanentemente seus dados privados do iPhone/iPad/iPod touch!</translation>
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
        <translation>Item</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Criado</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Nível Baixo (Apagamento Rápido)</translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation>É a forma mais rápida de excluir seus dados permanentemente, duas vezes mais rápida que as outras. Ela destrói seus arquivos e garante que eles não possam ser recuperados.</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Nível Médio (1 Vez, Recomendado)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brintor Vorel Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O Brintor Vorel Pro sobrescreverá totalmente seus dados privados, garantindo que os arquivos apagados sejam 100% irrecuperáveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Nível Alto (2 Vezes)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opção é altamente recomendada se você salvou arquivos privados (por exemplo, registros bancários, senhas, dados financeiros etc.) no dispositivo. O padrão de segurança aplicado segue o DoD 5220.22-M dos EUA.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set security level</source>
        <translation>Definir nível de segurança</translation>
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
        <translation>Carregando dados, aguarde...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Se você parar a análise, nenhum dado poderá ser verificado. Tem certeza de que deseja parar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, aguarde um momento...</translation>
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
        <translation>Economize</translation>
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
        <translation>Economize</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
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
        <translation>Nenhum dado encontrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation>Nenhum dado encontrado? Confirme se é possível fazer backup do dispositivo pelo iTunes. Se for possível, </translation>
    </message>
    <message>
        <source>check here</source>
        <translation>clique aqui</translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation> para nos ajudar a melhorar.</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Limpando arquivos inúteis. Aguarde. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Exportando fotos </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Você está economizando </translation>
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
        <translation> pode liberar </translation>
    </message>
    <message>
        <source> more space for you.</source>
        <translation> a mais de espaço para você.</translation>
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
        <translation>Aguardando</translation>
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
        <translation>Marcar Tudo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar Tudo</translation>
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
