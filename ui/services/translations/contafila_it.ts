<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: contafila [OPTION]
</source>
        <translation>Uso: contafila [OPZIONE]
</translation>
    </message>
    <message>
        <source>Practise the division tables up to ten. One full-screen window asks, in Italian, how many
times a divisor is contained in a number, judges the answer with a smiling or a frowning
face and two counters, and draws the number as rows of balls, at once or row by row.

Keys:
  Enter            check the answer, or click the focused button
  Tab, Shift+Tab   go round the answer box, the buttons and the two choices
  arrow keys       choose another divisor or pace; on a button, go to the next control
  Alt+E            end the program, as the button ESCI does

The program reads no file and writes none, and keeps no settings: the score lasts until it
ends. It needs a graphical desktop (X11 or Wayland).

</source>
        <translation>Esercizi sulle tabelline della divisione fino al dieci. Una finestra a tutto schermo chiede
quante volte un divisore è contenuto in un numero, giudica la risposta con una faccina
sorridente o triste e due contatori, e disegna il numero come file di palline, tutte
insieme o una fila alla volta.

Tasti:
  Invio            controlla la risposta, o preme il pulsante che ha il fuoco
  Tab, Maiusc+Tab  passano dalla casella della risposta ai pulsanti e alle due scelte
  frecce           scelgono un altro divisore o un&apos;altra velocità; su un pulsante,
                   passano al controllo seguente
  Alt+E            chiude il programma, come il pulsante ESCI

Il programma non legge e non scrive file e non conserva impostazioni: il punteggio dura
finché resta aperto. Serve un desktop grafico (X11 o Wayland).

</translation>
    </message>
    <message>
        <source>Options:
  --help           show this help and exit
  --version        show the version and exit
</source>
        <translation>Opzioni:
  --help           mostra questo aiuto ed esce
  --version        mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; vuole un valore</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>contafila: needs a graphical desktop (X11 or Wayland)</source>
        <translation>contafila: serve un desktop grafico (X11 o Wayland)</translation>
    </message>
</context>
<context>
    <name>StartUpMessages</name>
    <message>
        <source>contafila: cannot reach the graphical desktop (%1)</source>
        <translation>contafila: il desktop grafico non risponde (%1)</translation>
    </message>
</context>
</TS>
