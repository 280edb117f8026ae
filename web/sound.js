// The PC speaker as a square wave at a low volume; a browser without
// audio plays on silently.
let audio = null;
let oscillator = null;

export function tone(hertz) {
  if (hertz <= 0 && !audio) return; // nothing sounds yet
  try {
    audio ??= new AudioContext();
    oscillator?.stop();
    oscillator = null;
    if (hertz <= 0) return;
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    const gain = audio.createGain();
    gain.gain.value = 0.05;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
  } catch {
    // No sound in this browser: the game plays on silently.
  }
}
