// fs bindings: attach the fs service's operations to the global API object.
(function () {
  const api = window.__VORNHAL__;
  if (!api || api.fs) return;
  const op = api.core.operation('fs');
  api.fs = {
    open: op('open'),
    create: op('create'),
    readFile: op('read_file'),
    readTextFile: op('read_text_file'),
    readTextFileLines: op('read_text_file_lines'),
    readDir: op('read_dir'),
    writeFile: op('write_file'),
    writeTextFile: op('write_text_file'),
    write: op('write'),
    copyFile: op('copy_file'),
    mkdir: op('mkdir'),
    remove: op('remove'),
    rename: op('rename'),
    exists: op('exists'),
    truncate: op('truncate'),
    ftruncate: op('ftruncate'),
  };
})();
