export { MenuAction } from "@/shared/table";
