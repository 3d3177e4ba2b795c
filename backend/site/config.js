// The one setting of the guests' pages: the hosted backend they read and
// write. "backend" is the project's address and "publicKey" its public (anon)
// key, the same two values as the booth's SUPABASE_HOST and SUPABASE_ANON_KEY.
// Never put the service key here: every guest's phone downloads this file.
window.LUMORA_SITE = {
  backend: "https://yourproject.supabase.co",
  publicKey: "the-project-anon-key",
};
