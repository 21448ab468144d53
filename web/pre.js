// Part of volt.js: runs before the game starts. The page (index.html) gives Module.canvas.
Module.preRun = Module.preRun || [];
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.error(text); };

// The device screen the game measures at start-up: the browser window in device pixels, taken
// the landscape way round (the game is played in landscape; a phone held upright shows the stage
// small until it is turned). A few options may come from the page address (?events=1&seed=N&lang=es),
// all checked here.
Module.arguments = (function () {
  var ratio = window.devicePixelRatio || 1;
  var w = Math.max(1, Math.round(window.innerWidth * ratio));
  var h = Math.max(1, Math.round(window.innerHeight * ratio));
  var args = ['--size', Math.max(w, h) + 'x' + Math.min(w, h)];
  var query = new URLSearchParams(window.location.search);
  if (query.get('events') === '1') args.push('--events', '-');
  var seed = query.get('seed');
  if (seed && /^[0-9]{1,18}$/.test(seed)) args.push('--seed', seed);
  var lang = query.get('lang');
  if (lang === 'es' || lang === 'en') args.push('--lang', lang);
  return args;
})();

// The private data folder (where SDL puts the game's preference path) lives in IndexedDB: it is read
// in before the game starts and written back after every write (Module.voltPersist).
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('volt-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('volt: the saved data could not be read from the browser (' + error + ')');
    removeRunDependency('volt-data');
  });
});

// One write-back at a time; writes during one are taken by one more right after it.
Module.voltPersisted = 0;
Module.voltPersist = (function () {
  var busy = false, again = false;
  return function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.error('volt: the browser did not keep the saved data (' + error + ')');
      if (again) { again = false; persist(); return; }
      Module.voltPersisted++;
    });
  };
})();

// The canvas keeps the stage's proportions: the largest such rectangle in the window, centred.
// Registered before the game's own resize handler, which then reads the new size.
Module.voltFitCanvas = function (stageWidth, stageHeight) {
  var canvas = Module.canvas;
  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    var scale = Math.min(w / stageWidth, h / stageHeight);
    var cw = Math.max(1, Math.floor(stageWidth * scale)), ch = Math.max(1, Math.floor(stageHeight * scale));
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    canvas.style.left = Math.floor((w - cw) / 2) + 'px';
    canvas.style.top = Math.floor((h - ch) / 2) + 'px';
  }
  fit();
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', function () { setTimeout(fit, 100); });
};

// Frame statistics: the time each game frame took, in milliseconds, and the pictures presented
// (read by the browser test).
Module.voltStats = { frames: 0, totalMs: 0, maxMs: 0, times: [], presents: 0 };
Module.voltPresentDone = function () {
  Module.voltStats.presents++;
};
Module.voltFrameDone = function (ms) {
  var s = Module.voltStats;
  s.frames++;
  s.totalMs += ms;
  if (ms > s.maxMs) s.maxMs = ms;
  if (s.times.length < 100000) s.times.push(ms);
  if (s.frames === 1 && Module.onFirstFrame) Module.onFirstFrame();
};

Module.voltQuit = function () {
  if (Module.onQuit) Module.onQuit();
};
