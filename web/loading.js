// The interpreter's download, shown as it comes: the part received, when
// the server says how much there is, or the kilobytes so far. A server
// that sends the file compressed gives the compressed length, which the
// bytes received (uncompressed) are not measured against.

// Resolves to the compiled module of `url`; `progress` is called with the
// bytes received and the total (null when unknown).
export async function fetchModule(url, progress) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const length = Number(response.headers.get('Content-Length'));
  const total = response.headers.get('Content-Encoding') || !length ? null : length;
  if (!response.body) return WebAssembly.compile(await response.arrayBuffer());
  let received = 0;
  const counted = response.body.pipeThrough(new TransformStream({
    transform(chunk, controller) {
      received += chunk.byteLength;
      progress(received, total);
      controller.enqueue(chunk);
    },
  }));
  const copy = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
  return WebAssembly.compileStreaming(copy);
}

// The words and bar of the loading line for bytes received of total.
export function loadingWords(received, total) {
  if (total) return `Loading the player… ${Math.min(100, Math.round((received / total) * 100))} %`;
  return `Loading the player… ${Math.round(received / 1024)} KB`;
}
