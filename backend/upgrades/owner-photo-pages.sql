-- Moves a project that applied an earlier backend/lumora.sql to the one
-- shipped with this file: the guest's page names the photo's owner
-- (`/p/<account>/<photo id>`), so that no other account's row answers,
-- replaces or blocks it.
--
-- Apply once, as lumora.sql was applied (the project's SQL editor, or psql on
-- its connection string), before the booths and the guests' site of this
-- version. It runs as one transaction: it applies whole or not at all, and
-- it refuses to run twice.
--
-- What it keeps: every stored photo and its object. A photo id is a UUID in
-- upper case: stored ids are written so; an id that was no UUID (no page ever
-- showed it) or the second spelling of an id the same account held twice gets
-- a new one. The page of each stored photo, `/p/<id>` on the codes already
-- printed, keeps showing it; an id that two accounts held (one of them took
-- it over) leads to neither, since nothing tells which was the booth's.
-- Booths of before keep uploading, and their new codes `/p/<id>` lead nowhere
-- until they are updated: update them with the site.

begin;

-- ---------------------------------------------------------------- photos

alter table public.photos drop constraint photos_pkey;
alter table public.photos drop constraint photos_id_check;
update public.photos p set id = upper(gen_random_uuid()::text)
where p.id !~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
   or exists (select 1 from public.photos q
              where q.user_id = p.user_id and upper(q.id) = upper(p.id) and (q.created_at, q.id) < (p.created_at, p.id));
update public.photos set id = upper(id) where id <> upper(id);
alter table public.photos
  add constraint photos_id_check check (id ~ '^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$');
alter table public.photos add primary key (user_id, id);

drop function public.public_photo(text);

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

-- Each stored photo's page of before, unless two accounts hold its id.
insert into public.legacy_photo_links (id, user_id, photo_id)
select p.id, p.user_id, p.id
from public.photos p
where (select count(*) from public.photos q where q.id = p.id) = 1;

-- ---------------------------------------------------------------- the heartbeat

create index booth_heartbeat_by_age on public.booth_heartbeat (updated_at);
drop function public.send_heartbeat(text, text, text, text);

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

-- ---------------------------------------------------------------- the event check

create schema lumora_private;
revoke all on schema lumora_private from public;
grant usage on schema lumora_private to authenticated;
alter function public.is_foreign_event(text) set schema lumora_private;
revoke all on function lumora_private.is_foreign_event(text) from public, anon, authenticated;
grant execute on function lumora_private.is_foreign_event(text) to authenticated;

-- ---------------------------------------------------------------- leads

alter table public.leads drop constraint leads_session_id_check;
alter table public.leads add constraint leads_session_id_check
  check (session_id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$');

create or replace function public.lead_owner()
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

-- ---------------------------------------------------------------- Instagram uploads

alter policy lumora_instagram_insert on storage.objects
  with check (public.is_instagram_upload(bucket_id, name) and owner = auth.uid());

commit;
