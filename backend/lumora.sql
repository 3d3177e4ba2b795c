-- Lumora's hosted backend: the tables, row-level policies, storage buckets,
-- procedures and realtime publication the booth relies on.
--
-- Apply once to a fresh hosted project (its SQL editor, or psql on its
-- connection string). The file runs as one transaction: it applies whole or
-- not at all.
--
-- It assumes what every hosted project provides: the roles `anon` (the
-- public key) and `authenticated` (a signed-in account), `auth.uid()`,
-- `auth.users`, `storage.buckets`, `storage.objects`, `storage.foldername()`
-- and the realtime publication `supabase_realtime`. On a plain PostgreSQL,
-- hosted-platform.sql beside this file stands in for them: apply it first.
--
-- The rule everywhere: an account reads and writes only its own rows and
-- only the objects below a folder named by its own id. The exceptions, and
-- why they are safe, are written beside each:
--   * Instagram uploads: any account adds objects under "ig_temp/" of
--     "events-media", and reads, replaces or removes only its own there;
--     they count against its quota and leave with the account.
--   * `leads`: the web lead form inserts with the public key; anyone reads a
--     lead's `id` and `session_id` (how a booth learns that its guest filled
--     in the form), never its contact columns, which only the owner of the
--     lead's event reads, through `my_leads()`.
--   * `booth_heartbeat`: the booth writes its own row with the public key
--     alone, through `send_heartbeat()`, which stamps the server's time; no
--     key reads it. It holds no personal data and belongs to no account.
--   * `photos`: the guest's page reads one photo by its owner and id through
--     `public_photo()`, with the public key; no list, never another
--     account's row.
-- Whatever else an operator's server does (alerts on stale heartbeats) uses
-- the project's service key, which passes every policy: keep that key on the
-- server, never in a booth nor in the guests' pages.

begin;

-- Hosted projects grant every privilege on a new table to `anon` and
-- `authenticated`, and any function to everyone: each one here starts from
-- nothing (see the revokes after each) and gets only what the booth needs, so
-- a column left out is a column no client can touch. Texts are bounded: a
-- client cannot fill the database through one column (and PostgreSQL itself
-- refuses a NUL in a text).

-- ---------------------------------------------------------------- helpers

create function public.touch_updated_at()
returns trigger
language plpgsql
as $$
begin
  new.updated_at := now();
  return new;
end
$$;
revoke all on function public.touch_updated_at() from public, anon, authenticated;

-- ---------------------------------------------------------------- users

-- One profile row per account, made by the sign-up trigger below; the booth
-- fills the sign-up details and the shared push topic.
create table public.users (
  id uuid primary key references auth.users (id) on delete cascade,
  email text,
  first_name text check (length(first_name) <= 200),
  last_name text check (length(last_name) <= 200),
  company_name text check (length(company_name) <= 200),
  preferred_locale text check (length(preferred_locale) <= 35),
  terms_accepted_at timestamptz,
  ntfy_topic text check (length(ntfy_topic) <= 64),
  storage_quota_bytes bigint not null default 1073741824 check (storage_quota_bytes >= 0),
  created_at timestamptz not null default now()
);
revoke all on public.users from anon, authenticated;
alter table public.users enable row level security;
-- The quota and the e-mail are the project's to set, not the account's.
grant select on public.users to authenticated;
grant update (first_name, last_name, company_name, preferred_locale, terms_accepted_at, ntfy_topic)
  on public.users to authenticated;
create policy users_own_read on public.users for select to authenticated using (id = auth.uid());
create policy users_own_update on public.users for update to authenticated
  using (id = auth.uid()) with check (id = auth.uid());

create function public.create_user_profile()
returns trigger
language plpgsql
security definer
set search_path = public
as $$
begin
  insert into public.users (id, email) values (new.id, new.email) on conflict (id) do nothing;
  return new;
end
$$;
revoke all on function public.create_user_profile() from public, anon, authenticated;
create trigger users_profile_on_sign_up after insert on auth.users
  for each row execute function public.create_user_profile();

-- ---------------------------------------------------------------- events

-- The booth's events, keyed by the booth's own event id; print counters
-- follow each print.
create table public.events (
  id text primary key check (length(id) between 1 and 100),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  name text check (length(name) <= 500),
  folder_name text check (length(folder_name) <= 500),
  event_slug text check (length(event_slug) <= 600),
  is_public boolean not null default true,
  print_count bigint,
  print_limit bigint,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
revoke all on public.events from anon, authenticated;
create index events_by_user on public.events (user_id);
create trigger events_touch before update on public.events
  for each row execute function public.touch_updated_at();

-- ---------------------------------------------------------------- photos

-- One row per uploaded medium; `/p/<owner>/<id>` on the operator's site shows
-- it. Its object lies below the owner's folder of "events-media". The id is a
-- UUID in one spelling, upper-case, and is the account's own: another account
-- writing the same id, in any spelling and at any time, neither takes nor
-- blocks the owner's page, which names the owner.
create table public.photos (
  id text not null check (id ~ '^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$'),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  event_id text check (length(event_id) <= 100),
  storage_path text not null unique check (length(storage_path) <= 1024),
  image_url text check (length(image_url) <= 2048),
  session_id text check (length(session_id) <= 100),
  created_at timestamptz not null default now(),
  primary key (user_id, id),
  check (split_part(storage_path, '/', 1) = user_id::text)
);
revoke all on public.photos from anon, authenticated;
create index photos_by_user on public.photos (user_id);

-- The pages of photos stored before the pages named their owner: `/p/<id>`,
-- printed on paper in guests' hands, keeps leading to that one photo. Filled
-- once when a project moves to pages naming their owner, never by a client.
create table public.legacy_photo_links (
  id text primary key,
  user_id uuid not null,
  photo_id text not null,
  foreign key (user_id, photo_id) references public.photos (user_id, id) on delete cascade
);
revoke all on public.legacy_photo_links from anon, authenticated;
alter table public.legacy_photo_links enable row level security;

-- The photos their owner removed, so that their pages say so instead of
-- waiting for an upload for ever. Ids only, gone with the account.
create table public.removed_photos (
  user_id uuid not null references auth.users (id) on delete cascade,
  id text not null,
  removed_at timestamptz not null default now(),
  primary key (user_id, id)
);
revoke all on public.removed_photos from anon, authenticated;
alter table public.removed_photos enable row level security;

create function public.remember_removed_photo()
returns trigger
language plpgsql
security definer
set search_path = public
as $$
begin
  -- An account's deletion takes its photos with it: nothing to remember then.
  if exists (select 1 from auth.users u where u.id = old.user_id) then
    insert into public.removed_photos (user_id, id) values (old.user_id, old.id)
    on conflict (user_id, id) do update set removed_at = excluded.removed_at;
  end if;
  return old;
end
$$;
revoke all on function public.remember_removed_photo() from public, anon, authenticated;
create trigger photos_remember_removed after delete on public.photos
  for each row execute function public.remember_removed_photo();

-- The guest's page reads its photo with the public key, by the owner and the
-- id its QR code carries (`owner_id` null: an address of before, `/p/<id>`).
-- At most one row: the owner's own, its object below the owner's folder of
-- the public bucket, whether that object is still online; a removed photo's
-- row has no path. Never a list, never another account's row.
create function public.public_photo(photo_id text, owner_id text default null)
returns table (id text, storage_path text, online boolean)
language sql
stable
security definer
set search_path = public
as $$
  with found as (
    select p.id, p.storage_path
    from public.photos p
    where public_photo.owner_id is not null and p.user_id::text = lower(public_photo.owner_id)
      and p.id = upper(public_photo.photo_id)
    union all
    select p.id, p.storage_path
    from public.legacy_photo_links l
    join public.photos p on p.user_id = l.user_id and p.id = l.photo_id
    where public_photo.owner_id is null and l.id = upper(public_photo.photo_id)
  )
  select f.id, f.storage_path,
         exists (select 1 from storage.objects o where o.bucket_id = 'events-media' and o.name = f.storage_path)
  from found f
  union all
  select r.id, null, false
  from public.removed_photos r
  where public_photo.owner_id is not null and r.user_id::text = lower(public_photo.owner_id)
    and r.id = upper(public_photo.photo_id)
    and not exists (select 1 from found)
  limit 1
$$;
revoke all on function public.public_photo(text, text) from public, anon, authenticated;
grant execute on function public.public_photo(text, text) to anon, authenticated;

-- ---------------------------------------------------------------- event bundles

-- The account's cloud event library: one row per published event bundle,
-- whose files lie in "event-bundles" below <user id>/<event id>/.
create table public.event_bundles (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  event_id text not null check (length(event_id) between 1 and 100),
  name text check (length(name) <= 500),
  event_date timestamptz,
  modified_at timestamptz,
  asset_count integer check (asset_count >= 0),
  total_size bigint check (total_size >= 0),
  primary key (user_id, event_id)
);
revoke all on public.event_bundles from anon, authenticated;

-- ---------------------------------------------------------------- supervision

-- Commands the operator's dashboard inserts; the booth hears them over
-- realtime, filtered on `user_id`, and writes back "executed" or "failed",
-- with the reason of a refusal in `reason`.
create table public.booth_commands (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  device_id text check (length(device_id) <= 100),
  command text not null check (length(command) between 1 and 100),
  payload jsonb,
  status text not null default 'pending' check (status in ('pending', 'executed', 'failed')),
  reason text check (length(reason) <= 2000),
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
revoke all on public.booth_commands from anon, authenticated;
create index booth_commands_by_user on public.booth_commands (user_id, created_at);
create trigger booth_commands_touch before update on public.booth_commands
  for each row execute function public.touch_updated_at();

-- Each booth's live state, rewritten every few seconds: one row per account and booth.
create table public.booth_status (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  device_id text not null check (length(device_id) between 1 and 100),
  device_name text check (length(device_name) <= 255),
  payload jsonb,
  updated_at timestamptz not null default now(),
  primary key (user_id, device_id)
);
revoke all on public.booth_status from anon, authenticated;

-- The monitoring heartbeat, one row per booth, so a job on the server can
-- alert when a row grows old. A booth writes only through send_heartbeat():
-- its row is found by the digest of a key only that booth holds, so no
-- caller can date, rename or take another booth's row, and the time is the
-- server's. No key reads the table: only the service key's alert job does.
create table public.booth_heartbeat (
  key_digest bytea primary key check (length(key_digest) = 32),
  booth_id text not null check (length(booth_id) between 1 and 255),
  event_name text check (length(event_name) <= 500),
  app_version text check (length(app_version) <= 50),
  updated_at timestamptz not null default now()
);
revoke all on public.booth_heartbeat from anon, authenticated;
alter table public.booth_heartbeat enable row level security;
create index booth_heartbeat_by_age on public.booth_heartbeat (updated_at);

create function public.send_heartbeat(booth_key text, booth_id text, event_name text, app_version text)
returns void
language plpgsql
security definer
set search_path = public
as $$
#variable_conflict use_column
begin
  if coalesce(length(send_heartbeat.booth_key), 0) not between 16 and 100 then
    raise exception 'a booth key has 16 to 100 characters' using errcode = '22023';
  end if;
  if coalesce(length(send_heartbeat.booth_id), 0) not between 1 and 255 then
    raise exception 'a booth id has 1 to 255 characters' using errcode = '22023';
  end if;
  if length(send_heartbeat.event_name) > 500 or length(send_heartbeat.app_version) > 50 then
    raise exception 'an event name has at most 500 characters, a version 50' using errcode = '22023';
  end if;
  -- Anyone with the public key adds a row per new key: a row a week old
  -- belongs to a booth that stopped long ago, and goes.
  delete from public.booth_heartbeat h where h.updated_at < now() - interval '7 days';
  insert into public.booth_heartbeat (key_digest, booth_id, event_name, app_version, updated_at)
  values (sha256(convert_to(send_heartbeat.booth_key, 'UTF8')), send_heartbeat.booth_id,
          send_heartbeat.event_name, send_heartbeat.app_version, now())
  on conflict (key_digest) do update
    set booth_id = excluded.booth_id, event_name = excluded.event_name, app_version = excluded.app_version,
        updated_at = excluded.updated_at;
end
$$;
revoke all on function public.send_heartbeat(text, text, text, text) from public, anon, authenticated;
grant execute on function public.send_heartbeat(text, text, text, text) to anon, authenticated;

-- ---------------------------------------------------------------- the owner's tables

-- Every table keyed by its owner: the account reads, writes and deletes its
-- own rows and no other; a row cannot be given away by changing `user_id`.
do $$
declare
  owned text;
begin
  foreach owned in array array['events', 'photos', 'event_bundles', 'booth_commands', 'booth_status'] loop
    execute format('alter table public.%I enable row level security', owned);
    execute format('grant select, insert, update, delete on public.%I to authenticated', owned);
    execute format('create policy %I on public.%I for select to authenticated using (user_id = auth.uid())',
                   owned || '_own_read', owned);
    execute format('create policy %I on public.%I for insert to authenticated with check (user_id = auth.uid())',
                   owned || '_own_insert', owned);
    execute format('create policy %I on public.%I for update to authenticated '
                   'using (user_id = auth.uid()) with check (user_id = auth.uid())', owned || '_own_update', owned);
    execute format('create policy %I on public.%I for delete to authenticated using (user_id = auth.uid())',
                   owned || '_own_delete', owned);
  end loop;
end
$$;

-- A photo row never names another account's event. It may name an event no
-- row holds yet: the booth writes its event's row when the event opens, and
-- a photo taken while that write failed still goes up. The check sees every
-- account's events, so it lives in a schema the REST layer does not serve:
-- the policies call it, no client asks it whose an event id is.
create schema lumora_private;
revoke all on schema lumora_private from public;
grant usage on schema lumora_private to authenticated;
create function lumora_private.is_foreign_event(event text)
returns boolean
language sql
stable
security definer
set search_path = public
as $$
  select exists (select 1 from public.events e where e.id = event and e.user_id is distinct from auth.uid())
$$;
revoke all on function lumora_private.is_foreign_event(text) from public, anon, authenticated;
grant execute on function lumora_private.is_foreign_event(text) to authenticated;
alter policy photos_own_insert on public.photos
  with check (user_id = auth.uid() and not lumora_private.is_foreign_event(event_id));
alter policy photos_own_update on public.photos
  using (user_id = auth.uid()) with check (user_id = auth.uid() and not lumora_private.is_foreign_event(event_id));

-- ---------------------------------------------------------------- leads

-- What a guest leaves on the web lead form, inserted with the public key for
-- the session id in the booth's QR code. The lead belongs to the owner of
-- its event, set here and never taken from the form.
create table public.leads (
  id uuid primary key default gen_random_uuid(),
  session_id text not null
    check (session_id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'),
  event_id text check (length(event_id) <= 100),
  user_id uuid references auth.users (id) on delete cascade,
  name text check (length(name) <= 200),
  email text check (length(email) <= 320),
  phone text check (length(phone) <= 50),
  consent boolean not null default false,
  created_at timestamptz not null default now()
);
revoke all on public.leads from anon, authenticated;
create index leads_by_session on public.leads (session_id);
create index leads_by_user on public.leads (user_id, created_at);
alter table public.leads enable row level security;

create function public.lead_owner()
returns trigger
language plpgsql
security definer
set search_path = public
as $$
begin
  new.user_id := (select e.user_id from public.events e where e.id = new.event_id);
  -- A lead for no event would belong to nobody, and no booth waits for it.
  if new.user_id is null then
    raise exception 'no event of this id takes leads' using errcode = '23503';
  end if;
  return new;
end
$$;
revoke all on function public.lead_owner() from public, anon, authenticated;
create trigger leads_owner before insert on public.leads
  for each row execute function public.lead_owner();

-- The form's columns only: no id, no owner, no date of its own choosing. No
-- update and no delete: a lead cannot be overwritten through the public key.
grant insert (session_id, event_id, name, email, phone, consent) on public.leads to anon, authenticated;
create policy leads_form_insert on public.leads for insert to anon, authenticated with check (true);
-- A booth waits on its session over realtime, which delivers a row only with
-- the columns its subscriber may read: the contact columns never leave.
grant select (id, session_id) on public.leads to anon, authenticated;
create policy leads_session_read on public.leads for select to anon, authenticated using (true);

-- The leads of the caller's events, contact columns included.
create function public.my_leads()
returns table (id uuid, session_id text, event_id text, name text, email text, phone text, consent boolean,
               created_at timestamptz)
language sql
stable
security definer
set search_path = public
as $$
  select l.id, l.session_id, l.event_id, l.name, l.email, l.phone, l.consent, l.created_at
  from public.leads l
  where l.user_id = auth.uid()
  order by l.created_at desc
$$;
revoke all on function public.my_leads() from public, anon, authenticated;

-- ---------------------------------------------------------------- storage

-- "events-media" is public: guests' phones load a photo by its address.
-- The other two hold an account's event bundles and booth screenshots.
insert into storage.buckets (id, name, public) values
  ('events-media', 'events-media', true),
  ('event-bundles', 'event-bundles', false),
  ('supervision', 'supervision', false)
on conflict (id) do update set public = excluded.public;

-- An object's name is a plain path: no empty segment, no "." or "..", no
-- backslash and no control character, so that no name below the caller's
-- folder reaches into another one.
create function public.is_plain_object_name(name text)
returns boolean
language sql
immutable
as $$
  select length(name) <= 1024
         and name !~ '(^|/)(\.{1,2})?(/|$)'
         and name !~ '[[:cntrl:]\\]'
$$;
revoke all on function public.is_plain_object_name(text) from public, anon, authenticated;
grant execute on function public.is_plain_object_name(text) to authenticated;

-- An account reads, writes and removes only below a first folder named by
-- its own id (lower-case, as the booth writes it), in the booth's buckets.
create function public.is_own_object(bucket text, name text)
returns boolean
language sql
stable
as $$
  select bucket in ('events-media', 'event-bundles', 'supervision')
         and (storage.foldername(name))[1] = auth.uid()::text
         and public.is_plain_object_name(name)
$$;
revoke all on function public.is_own_object(text, text) from public, anon, authenticated;
grant execute on function public.is_own_object(text, text) to authenticated;

create policy lumora_objects_own_read on storage.objects for select to authenticated
  using (public.is_own_object(bucket_id, name));
create policy lumora_objects_own_insert on storage.objects for insert to authenticated
  with check (public.is_own_object(bucket_id, name));
create policy lumora_objects_own_update on storage.objects for update to authenticated
  using (public.is_own_object(bucket_id, name)) with check (public.is_own_object(bucket_id, name));
create policy lumora_objects_own_delete on storage.objects for delete to authenticated
  using (public.is_own_object(bucket_id, name));

-- The one exception: a photo or clip published to Instagram is uploaded to
-- "events-media" as ig_temp/<name> (a fresh UUID in each name), where
-- Instagram fetches it by its public address. Any account may add one there;
-- only the account that stored one reads, replaces or removes it, and nobody
-- lists or removes the others'. They count against their uploader's quota
-- and are removed with its account (see my_storage_objects()).
create function public.is_instagram_upload(bucket text, name text)
returns boolean
language sql
immutable
as $$
  select bucket = 'events-media' and name ~ '^ig_temp/[^/]+$' and public.is_plain_object_name(name)
$$;
revoke all on function public.is_instagram_upload(text, text) from public, anon, authenticated;
grant execute on function public.is_instagram_upload(text, text) to authenticated;

create policy lumora_instagram_insert on storage.objects for insert to authenticated
  with check (public.is_instagram_upload(bucket_id, name) and owner = auth.uid());
create policy lumora_instagram_own_read on storage.objects for select to authenticated
  using (public.is_instagram_upload(bucket_id, name) and owner = auth.uid());
create policy lumora_instagram_own_update on storage.objects for update to authenticated
  using (public.is_instagram_upload(bucket_id, name) and owner = auth.uid())
  with check (public.is_instagram_upload(bucket_id, name) and owner = auth.uid());
create policy lumora_instagram_own_delete on storage.objects for delete to authenticated
  using (public.is_instagram_upload(bucket_id, name) and owner = auth.uid());

-- Every object an account stores: below its folders, and its Instagram uploads.
create function public.is_stored_by_caller(bucket text, name text, owner uuid)
returns boolean
language sql
stable
as $$
  select public.is_own_object(bucket, name) or (public.is_instagram_upload(bucket, name) and owner = auth.uid())
$$;
revoke all on function public.is_stored_by_caller(text, text, uuid) from public, anon, authenticated;

-- ---------------------------------------------------------------- procedures

-- Every object the caller stores (its folders and its Instagram uploads),
-- which account deletion removes first.
create function public.my_storage_objects()
returns table (bucket_id text, name text)
language sql
stable
security definer
set search_path = public
as $$
  select o.bucket_id, o.name
  from storage.objects o
  where public.is_stored_by_caller(o.bucket_id, o.name, o.owner)
  order by o.bucket_id, o.name
$$;
revoke all on function public.my_storage_objects() from public, anon, authenticated;

-- The bytes the caller stores and its quota, from the objects' recorded sizes.
create function public.my_storage_status()
returns table (used_bytes bigint, quota_bytes bigint)
language sql
stable
security definer
set search_path = public
as $$
  select coalesce((select sum((o.metadata ->> 'size')::bigint)
                   from storage.objects o
                   where public.is_stored_by_caller(o.bucket_id, o.name, o.owner)), 0)::bigint,
         u.storage_quota_bytes
  from public.users u
  where u.id = auth.uid()
$$;
revoke all on function public.my_storage_status() from public, anon, authenticated;

-- Deletes the caller's account; its rows go with it. The booth removes the
-- account's objects first (listed by my_storage_objects()).
create function public.delete_user_account()
returns void
language plpgsql
security definer
set search_path = public
as $$
begin
  if auth.uid() is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  -- Objects are removed through the storage API, which the booth does
  -- first; an account is never deleted while one of them is left behind.
  if exists (select 1 from public.my_storage_objects()) then
    raise exception 'the account still stores objects: remove them first' using errcode = '55000';
  end if;
  delete from auth.users where id = auth.uid();
end
$$;
revoke all on function public.delete_user_account() from public, anon, authenticated;

grant execute on function public.my_storage_objects() to authenticated;
grant execute on function public.my_storage_status() to authenticated;
grant execute on function public.delete_user_account() to authenticated;
grant execute on function public.my_leads() to authenticated;

-- ---------------------------------------------------------------- realtime

-- The booth listens for new commands and for the lead of its session.
alter publication supabase_realtime add table public.booth_commands, public.leads;

commit;
