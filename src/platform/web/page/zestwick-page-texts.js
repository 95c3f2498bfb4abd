// SPDX-License-Identifier: MIT
// The page's own texts (its buttons, labels and notices; the game's lines
// come from the game's catalogues), in the languages the game speaks,
// chosen by the browser's languages as the game is.
'use strict';

const pageTexts = {
  en: {
    start: 'Start Zestwick',
    withReader: 'Play with your screen reader',
    choice: 'Zestwick speaks with its own voice; choose to play with your screen reader to have it read ' +
            'everything instead. The page remembers your choice.',
    readerKeys: 'If your screen reader does not pass your keys to the game, turn its focus mode on: NVDA ' +
                'Insert+Space, JAWS Insert+Z, VoiceOver Left Arrow and Right Arrow together (Quick Nav off), ' +
                "Orca Orca+A. While you play, Tab belongs to the game too; F6 takes you to the browser's " +
                'address bar.',
    gameLabel: 'Zestwick',
    linesLabel: 'Zestwick says',
    filesHeading: 'Your files',
    downloadSave: 'Download the saved game',
    downloadTranscript: 'Download the transcript',
    loadSave: 'Load a saved game (before starting)',
    noSave: 'There is no saved game yet.',
    noTranscript: 'There is no transcript yet.',
    saveLoaded: name => `The saved game ${name} is loaded: start Zestwick to continue it.`,
    storageRefused: 'This browser does not let the page keep files. The game plays on, but its save and ' +
                    'settings are lost when the page closes: download the saved game to keep it.',
    storageFull: "The browser's storage for this page is full. The game plays on, but its save and settings " +
                 'are no longer kept: download the saved game to keep it.',
    noSound: 'This browser plays no sound; the game goes on without it.',
    silent: 'This browser plays no sound: the game cannot be heard.',
    goOnWithReader: 'Go on with your screen reader',
    readerNow: 'Your screen reader reads the game from now on.',
    noVoice: "The game's own voice could not be loaded; your screen reader reads the game.",
    visit: 'Visit our website:',
    ended: 'Zestwick has ended. Reload the page to play again.',
  },
  es: {
    start: 'Empezar Zestwick',
    withReader: 'Jugar con tu lector de pantalla',
    choice: 'Zestwick habla con su propia voz; elige jugar con tu lector de pantalla para que sea él quien lo ' +
            'lea todo. La página recuerda tu elección.',
    readerKeys: 'Si tu lector de pantalla no pasa las teclas al juego, activa su modo foco: NVDA Insert+Espacio, ' +
                'JAWS Insert+Z, VoiceOver Flecha izquierda y Flecha derecha a la vez (sin Navegación rápida), ' +
                'Orca Orca+A. Mientras juegas, el Tabulador también es del juego; F6 te lleva a la barra de ' +
                'direcciones del navegador.',
    gameLabel: 'Zestwick',
    linesLabel: 'Zestwick dice',
    filesHeading: 'Tus archivos',
    downloadSave: 'Descargar la partida guardada',
    downloadTranscript: 'Descargar la transcripción',
    loadSave: 'Cargar una partida guardada (antes de empezar)',
    noSave: 'Todavía no hay ninguna partida guardada.',
    noTranscript: 'Todavía no hay ninguna transcripción.',
    saveLoaded: name => `Se ha cargado la partida guardada ${name}: empieza Zestwick para continuarla.`,
    storageRefused: 'Este navegador no deja que la página guarde archivos. El juego sigue, pero la partida y ' +
                    'los ajustes se pierden al cerrar la página: descarga la partida guardada para conservarla.',
    storageFull: 'El almacenamiento del navegador para esta página está lleno. El juego sigue, pero la partida ' +
                 'y los ajustes ya no se guardan: descarga la partida guardada para conservarla.',
    noSound: 'Este navegador no reproduce sonido; el juego sigue sin él.',
    silent: 'Este navegador no reproduce sonido: el juego no se oye.',
    goOnWithReader: 'Seguir con tu lector de pantalla',
    readerNow: 'A partir de ahora, tu lector de pantalla lee el juego.',
    noVoice: 'No se ha podido cargar la voz del juego; tu lector de pantalla lee el juego.',
    visit: 'Visita nuestra web:',
    ended: 'Zestwick ha terminado. Vuelve a cargar la página para jugar otra vez.',
  },
};

// The first of the browser's languages the page has texts for, else English.
function pageLanguage(languages) {
  for (const tag of languages) {
    const language = String(tag).toLowerCase().split(/[-_]/)[0];
    if (language in pageTexts) return language;
  }
  return 'en';
}
